// Planes, lines and segments: coefficients, intersections within the tolerance, degenerate input.
#include <gtest/gtest.h>

#include "testing/test_tolerances.h"
#include "geapi.h"

using trlvhost::test::kRoundOff;

// Checks planes, lines in 2D, and segments in 2D and 3D, together with input that spans nothing. A
// plane's coefficients satisfy ax + by + cz + d = 0 with a unit normal (a, b, c), so a point put
// into them gives its signed distance. Lines run on past their given points, while segments stop
// at their ends, give or take the point tolerance. Degenerate input is reported by isValid() or a
// false result.
TEST(GePlane, CoefficientsOfThreePoints) {
  AcGePlane plane({0, 0, 2}, {1, 0, 2}, {0, 1, 2});
  ASSERT_TRUE(plane.isValid());
  double a, b, c, d;
  plane.getCoefficients(a, b, c, d);
  EXPECT_NEAR(a, 0, kRoundOff);
  EXPECT_NEAR(b, 0, kRoundOff);
  EXPECT_NEAR(c, 1, kRoundOff);
  EXPECT_NEAR(d, -2, kRoundOff);
  // With c = 1 and d = -2, height 5 gives 5 - 2 = 3; going back 3 along the normal gives (5, 5,
  // 2).
  EXPECT_NEAR(plane.signedDistanceTo({5, 5, 5}), 3, kRoundOff);
  EXPECT_TRUE(plane.closestPointTo({5, 5, 5}).isEqualTo({5, 5, 2}));
}

TEST(GePlane, CollinearPointsGiveAnInvalidPlaneWithZeroCoefficients) {
  AcGePlane plane({0, 0, 0}, {1, 1, 1}, {2, 2, 2});
  EXPECT_FALSE(plane.isValid());
  // Started at 1 so that the zeros below can only come from the call.
  double a = 1, b = 1, c = 1, d = 1;
  plane.getCoefficients(a, b, c, d);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, 0);
}

// The plane of two vectors gives their coordinates in its own frame: the first vector on
// axis 1, the second counter-clockwise from it at its true angle.
TEST(GePlane, CoordinateSystemOfTwoSpanningVectors) {
  // The expected normal is the direction of u cross v, axis 1 that of u, and axis 2 is normal
  // cross axis 1. In the oblique case (1, 0, 0) cross (1, 0, 1) gives (0, -1, 0), and axis 2
  // becomes (0, 0, 1), which is not the direction of v.
  struct Case {
    const char* name;
    AcGeVector3d u, v;
    AcGeVector3d normal, axis1, axis2;
  } cases[] = {
      {"plan, v to the left", {2, 0, 0}, {0, 3, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {"plan, v to the right", {0, 2, 0}, {5, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      {"oblique v", {1, 0, 0}, {1, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {"vertical plane", {0, 0, 4}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePlane plane;
    plane.set({1, 2, 3}, c.u, c.v);
    ASSERT_TRUE(plane.isValid());
    AcGePoint3d origin;
    AcGeVector3d axis1, axis2;
    plane.getCoordSystem(origin, axis1, axis2);
    EXPECT_TRUE(origin.isEqualTo({1, 2, 3}));
    EXPECT_TRUE(plane.normal().isEqualTo(c.normal));
    EXPECT_TRUE(axis1.isEqualTo(c.axis1));
    EXPECT_TRUE(axis2.isEqualTo(c.axis2));
  }
}

TEST(GePlane, ParallelSpanningVectorsGiveNoPlaneAndTheWorldAxes) {
  AcGePlane plane;
  plane.set(AcGePoint3d::kOrigin, {1, 1, 0}, {-2, -2, 0});
  EXPECT_FALSE(plane.isValid());
  AcGePoint3d origin;
  AcGeVector3d axis1, axis2;
  // The axes are filled in even without a plane, so they do not reveal the failure; isValid()
  // does.
  plane.getCoordSystem(origin, axis1, axis2);
  EXPECT_TRUE(axis1.isEqualTo({1, 0, 0}));
  EXPECT_TRUE(axis2.isEqualTo({0, 1, 0}));
  // A plane of a point and a normal takes its first axis by the arbitrary-axis rule.
  AcGePlane level(AcGePoint3d::kOrigin, AcGeVector3d(0, 0, 1));
  level.getCoordSystem(origin, axis1, axis2);
  EXPECT_TRUE(axis1.isEqualTo({1, 0, 0}));
  EXPECT_TRUE(axis2.isEqualTo({0, 1, 0}));
}

TEST(GeLine2d, IntersectionAndParallels) {
  AcGePoint2d p;
  // y = x and x + y = 10 meet at (5, 5), outside both pairs of given points.
  EXPECT_TRUE(AcGeLine2d({0, 0}, {1, 1}).intersectWith(AcGeLine2d({10, 0}, {9, 1}), p));
  EXPECT_TRUE(p.isEqualTo({5, 5}));
  EXPECT_FALSE(AcGeLine2d({0, 0}, {1, 1}).intersectWith(AcGeLine2d({0, 1}, {1, 2}), p));
  EXPECT_TRUE(AcGeLine2d({0, 0}, {1, 1}).isParallelTo(AcGeLine2d({0, 1}, {1, 2})));
  // Two equal points give no direction, so there is nothing to intersect.
  EXPECT_FALSE(AcGeLine2d({0, 0}, {0, 0}).intersectWith(AcGeLine2d({0, 1}, {1, 2}), p));
}

TEST(GeLineSeg2d, SegmentsMeetWithinTheToleranceOfTheirEnds) {
  AcGeTol tol;
  tol.setEqualPoint(0.125);  // binary-exact, so the boundary case is exactly at the tolerance
  struct Case {
    const char* name;
    AcGeLineSeg2d a, b;
    bool meet;
  } cases[] = {
      {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true},
      {"touching at an end", {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, true},
      {"short of the end by the tolerance", {{0, 0}, {1, 0}}, {{1.125, -1}, {1.125, 1}}, true},
      {"short of the end by 1.5 tolerance", {{0, 0}, {1, 0}}, {{1.1875, -1}, {1.1875, 1}}, false},
      {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, false},
      {"overlapping", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, false},
      {"zero length", {{1, 0}, {1, 0}}, {{0, 0}, {2, 0}}, false},
  };
  // The first segment ends at x = 1, so 1.125 is exactly one tolerance away and 1.1875 is 0.1875
  // away. Overlapping segments share a stretch, not a single point, and count as not meeting.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePoint2d p;
    EXPECT_EQ(c.a.intersectWith(c.b, p, tol), c.meet);
  }
}

TEST(GeLineSeg3d, IntersectionClosestPointAndSkewLines) {
  AcGeLineSeg3d a({0, 0, 0}, {2, 0, 0});
  AcGePoint3d p;
  EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d({1, -1, -1}, {1, 1, 1}), p));
  EXPECT_TRUE(p.isEqualTo({1, 0, 0}));
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d({1, -1, 1}, {1, 1, 1}), p));  // skew
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d({3, -1, 0}, {3, 1, 0}), p));  // beyond the end
  // The foot on the unbounded line would be (5, 0, 0), so the answer is held at the segment's end.
  EXPECT_EQ(a.closestPointTo({5, 3, 0}), AcGePoint3d(2, 0, 0));
  EXPECT_TRUE(a.isOn({1.5, 0, 0}));
  // A segment without length has no direction to project on and answers with its own point.
  EXPECT_EQ(AcGeLineSeg3d({1, 1, 1}, {1, 1, 1}).closestPointTo({0, 0, 0}), AcGePoint3d(1, 1, 1));
}
