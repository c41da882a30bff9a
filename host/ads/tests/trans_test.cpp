// acedTrans between the world, user, display and object coordinate systems.
#include <gtest/gtest.h>

#include "adsapi.h"
#include "adsgeom.h"
#include "testing/test_tolerances.h"

namespace {

using trlvhost::test::kRoundOff;

// Passes result buffers to acedTrans as its two coordinate systems and checks the points that come
// back. A short integer selects a fixed system, while a 3D point is a normal that defines an
// object system. The tests cover fixed systems, a normal compared with acdbWcs2Ecs and transformed
// back, and arguments that must give RTERROR.
resbuf code(int c) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(c);
  return rb;
}

resbuf normal(double x, double y, double z) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = x;
  rb.resval.rpoint[1] = y;
  rb.resval.rpoint[2] = z;
  return rb;
}

TEST(Trans, UserAndPlanDisplayAreTheWorld) {
  ads_point p = {1, 2, 3}, out;
  resbuf world = code(0), user = code(1), display = code(2);
  ASSERT_EQ(acedTrans(p, &world, &user, 0, out), RTNORM);
  EXPECT_EQ(out[1], 2.0);
  ASSERT_EQ(acedTrans(p, &user, &display, 0, out), RTNORM);
  EXPECT_NEAR(out[2], 3.0, kRoundOff);
}

TEST(Trans, ToTheEcsOfANormalAgreesWithTheArbitraryAxisRule) {
  ads_point p = {1, 2, 3}, viaTrans, viaEcs;
  ads_point n = {1, 1, 1};
  resbuf user = code(1), ecs = normal(1, 1, 1);
  ASSERT_EQ(acedTrans(p, &user, &ecs, 0, viaTrans), RTNORM);
  ASSERT_EQ(acdbWcs2Ecs(p, viaEcs, n, false), RTNORM);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(viaTrans[i], viaEcs[i], kRoundOff);
  ads_point back;
  // The normal (1, 1, 1) is not of unit length, so p comes back only if the axes built from it are
  // normalised.
  ASSERT_EQ(acedTrans(viaTrans, &ecs, &user, 0, back), RTNORM);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], p[i], kRoundOff);
}

TEST(Trans, UnknownSystemsAndZeroNormalsFail) {
  ads_point p = {0, 0, 0}, out;
  resbuf world = code(0), bad = code(7), zero = normal(0, 0, 0);
  EXPECT_EQ(acedTrans(p, &world, &bad, 0, out), RTERROR);
  EXPECT_EQ(acedTrans(p, &zero, &world, 0, out), RTERROR);
  EXPECT_EQ(acedTrans(p, nullptr, &world, 0, out), RTERROR);
}

}  // namespace
