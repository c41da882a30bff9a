// Planes against lines and planes, their relations within a tolerance, and lines in space.
#include <gtest/gtest.h>

#include "geapi.h"

namespace {

// Checks how planes meet lines and other planes, how far parallel and coplanar relations stretch
// with the tolerance, and how lines in space meet lines and segments. The helper gives points and
// vectors the same limit, so a test need not know which of the two an operation consults.
// Intersection results are read only after the call has returned true.
AcGeTol tolerance(double t) {
  AcGeTol tol;
  tol.setEqualPoint(t);
  tol.setEqualVector(t);
  return tol;
}

TEST(GePlaneOps, LineCrossesThePlaneUnlessParallel) {
  AcGePlane plane({0, 0, 2}, AcGeVector3d(0, 0, 1));
  AcGePoint3d hit;
  // The direction is (2, 4, 4), so z = 2 is reached halfway, at (1, 1, 0) + (1, 2, 2) = (2, 3, 2).
  ASSERT_TRUE(plane.intersectWith(AcGeLine3d({1, 1, 0}, {3, 5, 4}), hit));
  EXPECT_TRUE(hit.isEqualTo({2, 3, 2}));
  // Beyond the given points: the line is unbounded.
  ASSERT_TRUE(plane.intersectWith(AcGeLine3d({0, 0, 10}, {0, 0, 11}), hit));
  EXPECT_TRUE(hit.isEqualTo({0, 0, 2}));
  EXPECT_FALSE(plane.intersectWith(AcGeLine3d({0, 0, 0}, {5, 1, 0}), hit));
  // A rise of 1e-4 over 5 is a slope of 2e-5, parallel at 1e-3 although the line would reach z = 2
  // at x = 100000.
  EXPECT_FALSE(plane.intersectWith(AcGeLine3d({0, 0, 0}, {5, 0, 1e-4}), hit, tolerance(1e-3)));
}

TEST(GePlaneOps, TwoPlanesMeetInALine) {
  AcGePlane floor({0, 0, 5}, AcGeVector3d(0, 0, 1));
  AcGePlane wall({3, 0, 0}, AcGeVector3d(1, 0, 1));
  AcGeLine3d line;
  ASSERT_TRUE(floor.intersectWith(wall, line));
  // The planes are z = 5 and x + z = 3, so they meet where x = -2. Testing several points leaves
  // the base point and sense of the line open.
  for (double t : {-10.0, 0.0, 7.0}) {
    AcGePoint3d p = line.pointOnLine() + line.direction() * t;
    EXPECT_NEAR(floor.signedDistanceTo(p), 0.0, 1e-9);
    EXPECT_NEAR(wall.signedDistanceTo(p), 0.0, 1e-9);
  }
  EXPECT_FALSE(floor.intersectWith(AcGePlane({0, 0, 9}, AcGeVector3d(0, 0, -1)), line));
}

TEST(GePlaneOps, RelationsWithinTheTolerance) {
  AcGePlane a({0, 0, 0}, AcGeVector3d(0, 0, 1));
  EXPECT_TRUE(a.isParallelTo(AcGePlane({0, 0, 4}, AcGeVector3d(0, 0, -1))));
  EXPECT_TRUE(a.isParallelTo(AcGePlane({0, 0, 4}, AcGeVector3d(1e-4, 0, 1)), tolerance(1e-3)));
  EXPECT_FALSE(a.isParallelTo(AcGePlane({0, 0, 4}, AcGeVector3d(1e-2, 0, 1)), tolerance(1e-3)));
  EXPECT_TRUE(a.isPerpendicularTo(AcGePlane({0, 0, 4}, AcGeVector3d(1, 1, 0))));
  EXPECT_TRUE(a.isCoplanarTo(AcGePlane({5, 5, 0}, AcGeVector3d(0, 0, -1))));
  // The planes are parallel, but 0.1 apart.
  EXPECT_FALSE(a.isCoplanarTo(AcGePlane({5, 5, 0.1}, AcGeVector3d(0, 0, 1)), tolerance(1e-3)));
}

TEST(GePlaneOps, WorldToPlaneTakesTheOriginToZeroAndTheNormalToZ) {
  AcGePlane plane({1, 2, 3}, AcGeVector3d(1, 1, 0));
  AcGeMatrix3d m = plane.worldToPlane();
  EXPECT_TRUE((m * AcGePoint3d(1, 2, 3)).isEqualTo(AcGePoint3d::kOrigin));
  // Without normal() the step along (1, 1, 0) would be 2 * sqrt(2) instead of 2.
  AcGePoint3d above = m * (AcGePoint3d(1, 2, 3) + AcGeVector3d(1, 1, 0).normal() * 2.0);
  EXPECT_TRUE(above.isEqualTo({0, 0, 2}));
}

TEST(GeLine3d, LinesAndSegmentsMeetWithinTheTolerance) {
  AcGeLine3d line({0, 0, 0}, {1, 0, 0});
  AcGePoint3d hit;
  ASSERT_TRUE(line.intersectWith(AcGeLine3d({5, -1, 0}, {5, 1, 0}), hit));
  EXPECT_TRUE(hit.isEqualTo({5, 0, 0}));
  EXPECT_FALSE(line.intersectWith(AcGeLine3d({5, -1, 1}, {5, 1, 1}), hit));
  EXPECT_TRUE(line.intersectWith(AcGeLine3d({5, -1, 1e-4}, {5, 1, 1e-4}), hit, tolerance(1e-3)));
  EXPECT_FALSE(line.intersectWith(AcGeLine3d({0, 1, 0}, {1, 1, 0}), hit));
  EXPECT_TRUE(line.intersectWith(AcGeLineSeg3d({50, -1, 0}, {50, 1, 0}), hit));
  // The line passes through (50, 0, 0), but the segment starts only at y = 1.
  EXPECT_FALSE(line.intersectWith(AcGeLineSeg3d({50, 1, 0}, {50, 2, 0}), hit));
}

}  // namespace
