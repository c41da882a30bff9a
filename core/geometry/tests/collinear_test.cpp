// Collinearity, continuation of segments, parallels and planes through points.
#include <gtest/gtest.h>

#include "core/geometry/collinear.h"
#include "core/geometry/planes.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

// Checks the predicates for points on one line, segments that continue each other, parallel
// directions and planes through three points. The cases sit on the edges of the rules: a cross
// product equal to the tolerance, a joint given last, a segment folding back, and collinear points
// that define no plane. The last test replaces the shared tolerance with 0.
class Collinear : public GeometryTest {};

TEST_F(Collinear, CrossComponentsMustBeStrictlyBelowTheTolerance) {
  // u = (1, 0, 0), v = (1, h, 0): the z component of u x v is h.
  EXPECT_TRUE(collinear3({0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, 0.75));
  // The cross component equals the tolerance, and 0.5 is exact in binary, so this fails by the
  // strict comparison and not by rounding.
  EXPECT_FALSE(collinear3({0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, 0.5));
  EXPECT_FALSE(collinear3({0, 0, 0}, {1, 0, 0}, {1, 0, 0.5}, 0.5));  // out of plan too
  EXPECT_TRUE(collinear4({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {-3, -3, -3}, kDocTolerance));
  EXPECT_FALSE(collinear4({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 4}, kDocTolerance));
  // The heights differ wildly, yet the plan form accepts the points because it ignores z.
  EXPECT_TRUE(collinear4Plan({0, 0, 0}, {1, 1, 5}, {2, 2, -1}, {3, 3, 4}, kDocTolerance));
  EXPECT_TRUE(collinear3Rec({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, kDocTolerance}));
  EXPECT_FALSE(collinear4Rec({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, kDocTolerance}));
}

TEST_F(Collinear, ContinuationFromTheJoint) {
  const Point3 a{0, 0, 0}, b{10, 0, 0};
  struct Case {
    const char* name;
    Point3 c, d;
    // With noFoldBack set, a segment running from the joint back over a-b is refused; otherwise it
    // counts as collinear.
    bool noFoldBack, result;
    Point3 joint, far;
  } cases[] = {
      {"folds back onto a-b", {10, 0, 0}, {5, 0, 0}, true, false, {10, 0, 0}, {5, 0, 0}},
      {"folds back allowed", {10, 0, 0}, {5, 0, 0}, false, true, {10, 0, 0}, {5, 0, 0}},
      {"continues, joint first", {10, 0, 0}, {15, 0, 0}, true, true, {10, 0, 0}, {15, 0, 0}},
      {"continues, joint last is exchanged", {15, 0, 0}, {10, 0, 0}, true, true, {10, 0, 0}, {15, 0, 0}},
      {"not touching", {11, 0, 0}, {15, 0, 0}, false, false, {11, 0, 0}, {15, 0, 0}},
      {"touching at an angle", {10, 0, 0}, {10, 5, 0}, false, false, {10, 0, 0}, {10, 5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies, because the call exchanges the two when the second is the one touching b: (15, 0),
    // (10, 0) comes back as (10, 0), (15, 0).
    Point3 joint = c.c, far = c.d;
    EXPECT_EQ(collinearContinuation(a, b, joint, far, kDocTolerance, c.noFoldBack), c.result);
    EXPECT_TRUE(near(joint, c.joint));
    EXPECT_TRUE(near(far, c.far));
  }
  EXPECT_TRUE(collinearTouching(a, b, {15, 0, 0}, {10, 0, 0}, kDocTolerance));
}

TEST_F(Collinear, ParallelDirections) {
  // The second direction is (-2, -2), so opposite directions count as parallel; (-2, -1) below
  // does not.
  EXPECT_TRUE(isParallel({0, 0, 0}, {1, 1, 0}, {5, 0, 0}, {3, -2, 0}));
  EXPECT_FALSE(isParallel({0, 0, 0}, {1, 1, 0}, {5, 0, 0}, {3, -1, 0}));
}

TEST_F(Collinear, PlanesThroughThreePoints) {
  double a, b, c, d;
  ASSERT_TRUE(planeFrom3Points({0, 0, 3}, {1, 0, 3}, {0, 1, 3}, a, b, c, d));
  // The plane is z = 3, written as ax + by + cz + d = 0 with a unit normal, hence c = 1 and d =
  // -3.
  EXPECT_NEAR(c, 1, kRoundOff);
  EXPECT_NEAR(d, -3, kRoundOff);
  Point3 points[3] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
  EXPECT_FALSE(planeFromPoints(points, a, b, c, d));
}

TEST_F(Collinear, PlaneOfCollinearPointsFailsBeforeADocumentIsCurrent) {
  // Even a zero cross product is not strictly below 0, so collinear3 cannot be what rejects these
  // points.
  setTolerance(0.0);  // collinear3 with 0 accepts nothing
  double a = 7, b = 7, c = 7, d = 7;
  Point3 points[3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
  EXPECT_FALSE(planeFromPoints(points, a, b, c, d));
  EXPECT_EQ(a, 7);  // the coefficients are not written
}

}  // namespace trlv
