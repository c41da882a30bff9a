// The dimension commands run while a module's entity-maker block is open: "_DIMSTYLE" and
// "_DIM1" go into the drawing, the block being defined keeps its entities, and none of them
// is ever the drawing's last entity.
#include <gtest/gtest.h>

#include <cstdlib>

#include "adsapi.h"
#include "docapi.h"
#include "edapi.h"
#include "testing/cmds_fixture.h"

namespace {

class DimInOpenBlock : public trlvtest::CommandsFixture {
 protected:
  std::string dimStyle() {
    resbuf value{};
    EXPECT_EQ(acedGetVar("DIMSTYLE", &value), RTNORM);
    std::string name = value.restype == RTSTR ? value.resval.rstring : "";
    if (value.restype == RTSTR) std::free(value.resval.rstring);
    return name;
  }
  static bool make(resbuf* list) {
    ResbufPtr owned(list);
    return acdbEntMake(owned.get()) == RTNORM;
  }
};

TEST_F(DimInOpenBlock, DimensionGoesToTheDrawingAndTheBlockStays) {
  AcDbObjectId userLine = addLine({0, 0, 0}, {1, 0, 0});
  double origin[3] = {0, 0, 0}, a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, at[3] = {10, 5, 0};
  ASSERT_TRUE(make(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 8, "0", 70, 1, 10, origin, 0)));
  ASSERT_TRUE(make(acutBuildList(RTDXF0, "LINE", 8, "0", 10, a, 11, b, 0)));

  ASSERT_EQ(acedCommand(RTSTR, "_DIMSTYLE", RTSTR, "", RTSTR, "Standard", 0), RTNORM);
  ASSERT_EQ(acedCommand(RTSTR, "_DIM1", RTSTR, "_ALIGNED", RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT,
                        at, RTSTR, "", 0),
            RTNORM);
  ads_name last;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  AcDbObjectId lastId;
  ASSERT_EQ(acdbGetObjectId(lastId, last), Acad::eOk);
  EXPECT_NE(lastId, userLine);
  EXPECT_EQ(entityKinds(), (std::vector<std::string>{"AcDbLine", "AcDbAlignedDimension"}));

  ASSERT_TRUE(make(acutBuildList(RTDXF0, "ENDBLK", 0)));
  char name[64] = "";
  ASSERT_EQ(acedGetInput(name, sizeof name), RTNORM);
  EXPECT_EQ(entityKinds(name), std::vector<std::string>{"AcDbLine"});
  EXPECT_EQ(dimStyle(), "Standard");
}

}  // namespace
