// Utilities that read the drawing: acedTrans to an entity's ECS, acdbRToS and acdbAngToS with
// the drawing's current units, and acedFindFile over the support path.
#include <cstring>

#include "adsgeom.h"
#include "drawing_fixture.h"
#include "testing/test_tolerances.h"

namespace {

using trlvhost::test::kRoundOff;

using DrawingUtilities = DrawingTest;

int setShort(const char* name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(value);
  return acedSetVar(name, &rb);
}

TEST_F(DrawingUtilities, TransToAnEntityUsesItsNormal) {
  ads_point c = {1, 2, 3}, n = {1, 0, 0};
  ResbufPtr list(acutBuildList(RTDXF0, "CIRCLE", 10, c, 40, 1.0, 210, n, 0));
  ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
  resbuf from{}, to{};
  from.restype = RTSHORT;
  from.resval.rint = 0;
  to.restype = RTENAME;
  ASSERT_EQ(acdbEntLast(to.resval.rlname), RTNORM);
  ads_point p = {4, 5, 6}, viaTrans, viaEcs;
  ASSERT_EQ(acedTrans(p, &from, &to, 0, viaTrans), RTNORM);
  ASSERT_EQ(acdbWcs2Ecs(p, viaEcs, n, false), RTNORM);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(viaTrans[i], viaEcs[i], kRoundOff);
  ads_name line;
  makeLine(line, 0, 0, 1, 0);
  to.resval.rlname[0] = line[0];
  to.resval.rlname[1] = line[1];
  ASSERT_EQ(acedTrans(p, &from, &to, 0, viaTrans), RTNORM);
  EXPECT_EQ(viaTrans[2], 6.0);  // a line keeps the world's axes
  to.resval.rlname[0] = 99;
  EXPECT_EQ(acedTrans(p, &from, &to, 0, viaTrans), RTERROR);
}

TEST_F(DrawingUtilities, RtosMinusOneTakesTheDrawingsUnits) {
  char text[kAdsUnitTextSize];
  ASSERT_EQ(setShort("LUPREC", 2), RTNORM);
  ASSERT_EQ(setShort("DIMZIN", 0), RTNORM);
  ASSERT_EQ(acdbRToS(2.5, -1, -1, text), RTNORM);
  EXPECT_STREQ(text, "2.50");
  ASSERT_EQ(setShort("DIMZIN", 8), RTNORM);
  ASSERT_EQ(acdbRToS(2.5, 2, -1, text), RTNORM);
  EXPECT_STREQ(text, "2.5");
  ASSERT_EQ(setShort("LUNITS", 5), RTNORM);
  ASSERT_EQ(acdbRToS(2.5, -1, 1, text), RTNORM);
  EXPECT_STREQ(text, "2 1/2");
  ASSERT_EQ(setShort("AUNITS", 3), RTNORM);
  ASSERT_EQ(setShort("AUPREC", 1), RTNORM);
  ASSERT_EQ(acdbAngToS(1.0, -1, -1, text), RTNORM);
  EXPECT_STREQ(text, "1.0r");
}

TEST_F(DrawingUtilities, FindFileOnTheSupportPathIgnoringCase) {
  char path[kAdsPathSize];
  ASSERT_EQ(acedFindFile("layerpov.def", path), RTNORM);
  EXPECT_NE(std::strstr(path, "LAYERPOV.DEF"), nullptr);
  char tiny[4];
  EXPECT_EQ(acedFindFile("LAYERPOV.DEF", tiny, sizeof tiny), RTERROR);
  EXPECT_EQ(acedFindFile("NO_SUCH_FILE.LST", path), RTERROR);
  // The shipped help is a folder of pages that stands for the compiled help file.
  ASSERT_EQ(acedFindFile("Tralvo.chm", path), RTNORM);
  EXPECT_NE(std::strstr(path, "tralvo.chm"), nullptr);
  // A folder of another name is no file.
  EXPECT_EQ(acedFindFile("CAT", path), RTERROR);
}

}  // namespace
