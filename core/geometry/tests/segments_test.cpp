// Segments and arcs: the distance-sum band of isPointOnSegment, angular containment, merged
// arcs, sagitta centres and the intersections of lines and circles.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/segments.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

// Feeds the segment, arc and intersection functions small inputs whose answers can be worked out
// by hand. The longer tests walk a table of cases and put the case name in the trace, so a failure
// tells which row broke. Yes-or-no results are compared exactly, while computed points go through
// near and merged angles through kRoundOff. Where a function reports no intersection, its output
// points are left unchecked.
class Segments : public GeometryTest {};

// The distance-sum rule: beside the middle of a segment of length L at offset h the excess is
// 2(sqrt(L^2/4 + h^2) - L/2), about 2h^2/L. Along a 100-long segment with tol 0.001 the band
// is about 0.2236 wide on each side, not tol.
TEST_F(Segments, PointOnSegmentFollowsTheDistanceSumRule) {
  // The rows bracket the band's edge: 0.2 off the middle gives an excess of about 2 * 0.04 / 100 =
  // 0.0008, under 0.001, and 0.25 gives 0.00125, over it. The row in z repeats the 0.25 offset to
  // show that height counts like any other direction.
  Point3 a{0, 0, 0}, b{100, 0, 0};
  struct Case {
    const char* name;
    Point3 p;
    bool on;
  } cases[] = {
      {"start", a, true},
      {"end", b, true},
      {"middle", {50, 0, 0}, true},
      {"2 tol beside the middle", {50, 2 * kDocTolerance, 0}, true},
      {"0.2 beside the middle", {50, 0.2, 0}, true},
      {"0.25 beside the middle", {50, 0.25, 0}, false},
      // Beyond an end by e the excess is 2e.
      {"beyond the end by tol / 4", {100 + kDocTolerance / 4, 0, 0}, true},
      {"beyond the end by tol", {100 + kDocTolerance, 0, 0}, false},
      {"above the middle in z", {50, 0, 0.25}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isPointOnSegment(c.p, a, b), c.on);
  }
}

TEST_F(Segments, PlanTestAndInsideSegment) {
  // Height plays no part in the plan test: z = 99 over a segment at z = 0 still counts as on it.
  EXPECT_TRUE(isPointOnSegment2d({5, 0, 99}, {0, 0, 0}, {10, 0, 0}, kDocTolerance));
  EXPECT_FALSE(isPointOnSegment2d({5, 1, 0}, {0, 0, 0}, {10, 0, 0}, kDocTolerance));
  // By the distance sum this point is 2 * sqrt(26) - 10, about 0.198, in excess: too much for the
  // document tolerance but within 1.0.
  EXPECT_TRUE(isPointOnSegment2d({5, 1, 0}, {0, 0, 0}, {10, 0, 0}, 1.0));
  EXPECT_TRUE(isPointInsideSegment({5, 0, 0}, {0, 0, 0}, {10, 0, 0}));
  // Both of these tests leave out the ends, here the start for one and the end for the other,
  // unlike isPointOnSegment, which counts them.
  EXPECT_FALSE(isPointInsideSegment({0, 0, 0}, {0, 0, 0}, {10, 0, 0}));
  EXPECT_FALSE(isPointWithinSegment({10, 0, 0}, {0, 0, 0}, {10, 0, 0}));
  EXPECT_TRUE(isPointOnSegment({3, 3, 3}, {3, 3, 3}, {3, 3, 3}));  // a point segment holds itself
}

TEST_F(Segments, PointOnArcByAngleAndRadius) {
  ArcData quarter{{0, 0, 0}, 10, 0, piValue / 2};
  // A start angle larger than the end angle means the range runs through zero: 300 to 360 and on
  // to 60 degrees. Angle 0 is therefore inside and 180 outside, which a plain start <= angle <=
  // end would get wrong.
  ArcData acrossZero{{0, 0, 0}, 10, degrees(300), degrees(60)};
  struct Case {
    const char* name;
    // The rows refer to the arcs above instead of copying them, so both arcs must outlive the
    // table.
    const ArcData& arc;
    Point3 p;
    bool checkRadius, on;
  } cases[] = {
      {"start angle counts", quarter, {10, 0, 0}, true, true},
      {"end angle counts", quarter, {0, 10, 0}, true, true},
      {"middle", quarter, {7.0710678118654755, 7.0710678118654755, 0}, true, true},
      {"outside the range", quarter, {-10, 0, 0}, false, false},
      {"inside the range at another radius", quarter, {1, 1, 0}, false, true},
      {"radius checked", quarter, {1, 1, 0}, true, false},
      {"range across zero", acrossZero, {10, 0, 0}, true, true},
      {"outside a range across zero", acrossZero, {-10, 0, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isPointOnArc(c.p, c.arc, c.checkRadius), c.on);
  }
}

TEST_F(Segments, MergeArcsThroughThePoint) {
  ArcData a{{0, 0, 0}, 5, 0, degrees(90)}, b{{0, 0, 0}, 5, degrees(80), degrees(180)}, out;
  Point3 at45{std::cos(degrees(45)) * 5, std::sin(degrees(45)) * 5, 0};
  // The arcs overlap from 80 to 90 degrees. The point at 45 lies on the span from A's start to B's
  // end, so the merged arc is the full 0 to 180.
  mergeArcs(at45, a, b, out);
  EXPECT_NEAR(out.startAngle, 0, kRoundOff);
  EXPECT_NEAR(out.endAngle, piValue, kRoundOff);
  EXPECT_EQ(out.radius, 5);
  // A point on neither long candidate leaves the other one: from B's start to A's end.
  mergeArcs({0, -5, 0}, a, b, out);
  // The point is at 270 degrees, outside 0 to 180 and outside 80 to 90 as well, so the short span
  // is a fallback and need not hold the point.
  EXPECT_NEAR(out.startAngle, degrees(80), kRoundOff);
  EXPECT_NEAR(out.endAngle, degrees(90), kRoundOff);
}

TEST_F(Segments, ArcCentreFromSagitta) {
  Point3 centre;
  ASSERT_TRUE(arcCentreFromSagitta({0, 0, 0}, {2, 0, 0}, 1, centre));
  EXPECT_TRUE(near(centre, {1, 0, 0}));
  ASSERT_TRUE(arcCentreFromSagitta({0, 0, 0}, {4, 0, 0}, 1, centre));
  // The centre sits h - r = 1 - 2.5 = -1.5 from the chord's middle, to the right of the direction
  // from the first point to the second.
  EXPECT_TRUE(near(centre, {2, -1.5, 0}));  // r = (h^2 + (c/2)^2) / 2h = 2.5
  // A sagitta of zero would divide by zero in the radius, a negative one is refused and not taken
  // as a bulge to the other side, and coincident ends give the chord no direction.
  EXPECT_FALSE(arcCentreFromSagitta({0, 0, 0}, {2, 0, 0}, 0, centre));
  EXPECT_FALSE(arcCentreFromSagitta({0, 0, 0}, {2, 0, 0}, -1, centre));
  EXPECT_FALSE(arcCentreFromSagitta({1, 1, 0}, {1, 1, 0}, 1, centre));
}

TEST_F(Segments, IntersectLines2dAsLinesOrSegments) {
  struct Case {
    const char* name;
    Point3 a1, a2, b1, b2;
    bool segments, meet;
    Point3 at;
  } cases[] = {
      {"crossing segments", {0, 0, 5}, {2, 2, 5}, {0, 2, 0}, {2, 0, 0}, true, true, {1, 1, 0}},
      {"lines beyond the segments", {0, 0, 0}, {1, 0, 0}, {5, 1, 0}, {5, 2, 0}, false, true, {5, 0, 0}},
      {"segments that do not reach", {0, 0, 0}, {1, 0, 0}, {5, 1, 0}, {5, 2, 0}, true, false, {}},
      {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false, false, {}},
      {"overlapping", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, true, false, {}},
      {"zero length", {1, 1, 0}, {1, 1, 0}, {0, 0, 0}, {2, 2, 0}, false, false, {}},
  };
  // The same two lines meet at (5, 0) or not depending on the segments flag alone. Overlapping
  // segments share many points but no single one, so they count as not meeting. The first row has
  // one segment at z = 5 and still expects z = 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 out;
    EXPECT_EQ(intersectLines2d(c.a1, c.a2, c.b1, c.b2, out, drawingGeTol, c.segments), c.meet);
    if (c.meet) {
      EXPECT_TRUE(near(out, c.at));
    }
  }
}

TEST_F(Segments, IntersectLineCircleRootsInOrder) {
  struct Case {
    const char* name;
    Point3 a, b, centre;
    double radius;
    bool meet;
    Point3 first, second;
  } cases[] = {
      {"vertical tangent gives two equal points", {2, 0, 0}, {2, 5, 0}, {0, 0, 0}, 2, true, {2, 0, 0}, {2, 0, 0}},
      {"vertical secant, larger y first", {0, -9, 0}, {0, 9, 0}, {0, 0, 3}, 2, true, {0, 2, 3}, {0, -2, 3}},
      {"horizontal, larger x first", {-9, 1, 0}, {9, 1, 0}, {0, 0, 0}, 2, true, {std::sqrt(3.0), 1, 0}, {-std::sqrt(3.0), 1, 0}},
      {"sloped, larger x first", {-1, -1, 0}, {1, 1, 0}, {0, 0, 0}, std::sqrt(2.0), true, {1, 1, 0}, {-1, -1, 0}},
      {"miss", {5, 0, 0}, {5, 1, 0}, {0, 0, 0}, 2, false, {}, {}},
      {"line of no length", {1, 1, 0}, {1, 1, 0}, {0, 0, 0}, 2, false, {}, {}},
      {"circle of no radius", {0, -1, 0}, {0, 1, 0}, {0, 0, 0}, 0, false, {}, {}},
  };
  // A tangent still counts as meeting and fills both points with the same place. The horizontal
  // row gives x = ±sqrt(2^2 - 1^2) = ±sqrt(3). In the row with the centre at z = 3 the results
  // take that height, not the line's 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 o1, o2;
    EXPECT_EQ(intersectLineCircle(c.a, c.b, c.centre, c.radius, o1, o2), c.meet);
    if (!c.meet) continue;
    EXPECT_TRUE(near(o1, c.first));
    EXPECT_TRUE(near(o2, c.second));
  }
}

TEST_F(Segments, LineCircleBeforeADocumentSetsTheTolerance) {
  // With a zero tolerance the vertical line must still be told apart, as its slope would divide by
  // x2 - x1 = 0. The points are then at y = ±sqrt(4^2 - 2^2), the larger first, and inputs of no
  // length or no radius must still be refused.
  setTolerance(0.0);
  Point3 o1, o2;
  ASSERT_TRUE(intersectLineCircle({2, 0, 0}, {2, 5, 0}, {0, 0, 0}, 4, o1, o2));  // no NaN slope
  EXPECT_TRUE(near(o1, {2, std::sqrt(12.0), 0}));
  EXPECT_FALSE(intersectLineCircle({1, 1, 0}, {1, 1, 0}, {0, 0, 0}, 4, o1, o2));
  EXPECT_FALSE(intersectLineCircle({0, 0, 0}, {1, 1, 0}, {0, 0, 0}, 0, o1, o2));
}

}  // namespace trlv
