// Points and vectors: equality at the tolerance, angles, perpendiculars and parallels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "testing/test_tolerances.h"
#include "geapi.h"

using trlvhost::test::kRoundOff;
// Checks equality at the tolerance, the range and sense of angles, perpendiculars, parallels and
// rotation. Angles are in radians and compared at kRoundOff, since pi and the trigonometric
// results are rounded. Zero vectors get their own cases because they have no direction.
constexpr double kPi = std::numbers::pi;

TEST(GeTolerance, PointsEqualAtTheToleranceNotBeyond) {
  AcGeTol tol;
  tol.setEqualPoint(0.5);
  AcGePoint3d origin;
  // 0.5 is exact in binary, so this distance lies on the limit itself and shows that the limit
  // counts as equal.
  EXPECT_TRUE(origin.isEqualTo({0.5, 0, 0}, tol));
  EXPECT_FALSE(origin.isEqualTo({0.75, 0, 0}, tol));
  EXPECT_TRUE(AcGePoint2d(0, 0).isEqualTo({0, 0.5}, tol));
  EXPECT_FALSE(AcGePoint2d(0, 0).isEqualTo({0, 0.75}, tol));
}

TEST(GeTolerance, GlobalToleranceStartsAtThePlatformDefault) {
  // These read the shared global, so a test that changes it must put it back.
  EXPECT_EQ(AcGeContext::gTol.equalPoint(), 1e-10);
  EXPECT_EQ(AcGeContext::gTol.equalVector(), 1e-10);
}

TEST(GeVector2d, AngleIsInHalfOpenFullTurn) {
  struct Case {
    const char* name;
    AcGeVector2d v;
    double angle;
  } cases[] = {
      {"x axis", {1, 0}, 0.0},
      {"y axis", {0, 1}, kPi / 2},
      {"minus x", {-1, 0}, kPi},
      {"minus y", {0, -1}, 3 * kPi / 2},
      {"just below x axis wraps to 0 not 2pi", {1, -1e-300}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.v.angle(), c.angle, kRoundOff);
    EXPECT_LT(c.v.angle(), 2 * kPi);
  }
}

TEST(GeVector3d, NormalOfZeroVectorIsItself) {
  // Dividing by the zero length would give NaN, which compares unequal even to itself.
  EXPECT_EQ(AcGeVector3d(0, 0, 0).normal(), AcGeVector3d(0, 0, 0));
  EXPECT_NEAR(AcGeVector3d(3, 4, 12).normal().length(), 1.0, kRoundOff);
}

TEST(GeVector3d, PerpVectorIsPerpendicularForEveryAxis) {
  // Together these reach each choice in perpVector: (1, 2, 3) is crossed with x, (1, 0, 0) with y
  // and (-5, 0.1, 0) with z.
  for (AcGeVector3d v : {AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
                         AcGeVector3d(1, 2, 3), AcGeVector3d(-5, 0.1, 0)}) {
    AcGeVector3d p = v.perpVector();
    EXPECT_GT(p.length(), 0.0);
    EXPECT_NEAR(p.dotProduct(v), 0.0, kRoundOff);
  }
}

TEST(GeVector3d, AngleToAboutReferenceRunsCounterClockwise) {
  AcGeVector3d x = AcGeVector3d::kXAxis;
  EXPECT_NEAR(x.angleTo({0, 1, 0}, AcGeVector3d::kZAxis), kPi / 2, kRoundOff);
  EXPECT_NEAR(x.angleTo({0, -1, 0}, AcGeVector3d::kZAxis), 3 * kPi / 2, kRoundOff);
  // Seen from the other side the turn reverses, so 3pi/2 becomes pi/2.
  EXPECT_NEAR(x.angleTo({0, -1, 0}, -AcGeVector3d::kZAxis), kPi / 2, kRoundOff);
  EXPECT_NEAR(x.angleTo({0, 1, 0}), kPi / 2, kRoundOff);
}

TEST(GeVector3d, ParallelAndPerpendicularIgnoreLengthAndRejectZero) {
  AcGeVector3d v(1, 1, 0);
  EXPECT_TRUE(v.isParallelTo({-3, -3, 0}));
  // The sine between these directions is about 0.0005, far above a limit of 1e-10.
  EXPECT_FALSE(v.isParallelTo({1, 1.001, 0}));
  EXPECT_TRUE(v.isPerpendicularTo({-2, 2, 5}));
  EXPECT_FALSE(v.isParallelTo({0, 0, 0}));
  EXPECT_FALSE(v.isPerpendicularTo({0, 0, 0}));
}

TEST(GeVector3d, RotateByTurnsAboutTheAxis) {
  AcGeVector3d v(1, 0, 0);
  // rotateBy changes v itself, so the check reads v afterwards.
  v.rotateBy(kPi / 2, AcGeVector3d::kZAxis);
  EXPECT_TRUE(v.isEqualTo({0, 1, 0}));
}
