// Points: the tolerance boundary of samePoint, nearer and farther ties, copies and the
// right-angle constructions.
#include <gtest/gtest.h>

#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

// Gives the point functions small coordinates whose answers can be worked out by hand, and
// compares points through near and angles within kRoundOff. Many of the cases settle how z is
// treated: some functions work in plan and pass one argument's z through, others compare or
// measure it. The rest fix what happens on ties, at the tolerance itself and on lines of no
// length.
class Points : public GeometryTest {};

TEST_F(Points, SamePointAcceptsTheToleranceAndNotOneAndAHalf) {
  const double tol = kDocTolerance;
  struct Case {
    const char* name;
    Point3 a, b;
    bool withZ, same;
  } cases[] = {
      {"x equal to tol", {0, 0, 0}, {tol, 0, 0}, true, true},
      {"x 1.5 tol", {0, 0, 0}, {1.5 * tol, 0, 0}, true, false},
      {"y equal to tol", {0, 0, 0}, {0, -tol, 0}, true, true},
      {"y 1.5 tol", {0, 0, 0}, {0, 1.5 * tol, 0}, true, false},
      {"z differs without z", {1, 2, 0}, {1, 2, 5}, false, true},
      {"z differs with z", {1, 2, 0}, {1, 2, 5}, true, false},
      {"z equal to tol with z", {0, 0, 0}, {0, 0, tol}, true, true},
  };
  // The tolerance itself still counts as the same point here, whereas removeDuplicatePoints keeps
  // points exactly that far apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(samePoint(c.a, c.b, c.withZ), c.same);
  }
}

TEST_F(Points, NearerAndFartherGiveTheSecondOnATie) {
  Point3 ref{0, 0, 0}, a{1, 0, 0}, b{0, 1, 0}, far{0, 3, 0}, out;
  nearerPoint(ref, a, b, out);
  EXPECT_TRUE(near(out, b));
  fartherPoint(ref, a, b, out);
  EXPECT_TRUE(near(out, b));
  // Here the first point is the nearer one, and below the first is the farther, so neither
  // function can pass by always giving its second.
  nearerPoint(ref, a, far, out);
  EXPECT_TRUE(near(out, a));
  fartherPoint(ref, far, a, out);
  EXPECT_TRUE(near(out, far));
}

TEST_F(Points, CopyPointsRunsFromTheFirstArgumentToTheSecond) {
  Point3 source[2] = {{1, 2, 3}, {4, 5, 6}}, destination[2];
  copyPoints(source, destination, 2);
  EXPECT_TRUE(near(destination[0], source[0]));
  EXPECT_TRUE(near(destination[1], source[1]));
  Point3 single;
  // copyPoint takes the destination first, the reverse of copyPoints.
  copyPoint(single, source[1]);
  EXPECT_TRUE(near(single, source[1]));
}

TEST_F(Points, FarthestPairKeepsTheFirstOfEqualPairs) {
  // (a,b) and (c,d) both have length 2, (a,c) is longer.
  Point3 a{0, 0, 0}, b{2, 0, 0}, c{0, 3, 0}, d{2, 3, 0}, out[2];
  // Both (a, d) and (b, c) measure the square root of 13, about 3.61, against 3 for the next
  // longest pairs.
  farthestPair(a, b, c, d, out);
  EXPECT_TRUE(near(out[0], a));  // (a, d) is as long as (b, c) and comes first
  EXPECT_TRUE(near(out[1], d));
  Point3 p{0, 0, 0}, q{5, 0, 0}, r{1, 0, 0}, s{2, 0, 0};
  farthestPair(p, q, r, s, out);
  EXPECT_TRUE(near(out[0], p));
  EXPECT_TRUE(near(out[1], q));
}

TEST_F(Points, PlaceLocalPointRotatesInPlanAndKeepsLocalZ) {
  Point3 out;
  // The quarter turn takes local (1, 0) to (0, 1), and adding (10, 20) gives (10, 21). The
  // origin's z of 99 is ignored.
  placeLocalPoint({10, 20, 99}, piValue / 2, {1, 0, 5}, out);
  EXPECT_TRUE(near(out, {10, 21, 5}));
}

TEST_F(Points, OffsetPointsAreRightThenLeft) {
  Point3 out[2];
  // Only the direction comes from the first two points; the offsets of 2 start at the third and
  // keep its z. Facing along +x, right is -y.
  offsetPoints({0, 0, 0}, {10, 0, 0}, {5, 0, 1}, 2, out);
  EXPECT_TRUE(near(out[0], {5, -2, 1}));
  EXPECT_TRUE(near(out[1], {5, 2, 1}));
}

TEST_F(Points, PerpendicularFootIsInPlanWithThePointsZ) {
  struct Case {
    const char* name;
    Point3 point, a, b, foot;
  } cases[] = {
      {"above a horizontal line", {3, 4, 7}, {0, 0, 0}, {10, 0, 0}, {3, 0, 7}},
      {"line at another height", {3, 4, 0}, {0, 0, 5}, {10, 0, 5}, {3, 0, 0}},
      {"beyond the segment", {-2, 1, 0}, {0, 0, 0}, {1, 1, 0}, {-0.5, -0.5, 0}},
      {"line of no length gives the point", {3, 4, 2}, {1, 1, 0}, {1, 1, 9}, {3, 4, 2}},
  };
  // The foot isn't held to the segment: (-2, 1) on the line y = x projects to (-2 + 1) / 2 = -0.5
  // in both coordinates, before the start. A line with no length in plan has no direction, even if
  // its ends differ in z, and gives the point back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 out;
    perpendicularFoot(c.point, c.a, c.b, out);
    EXPECT_TRUE(near(out, c.foot));
  }
}

TEST_F(Points, PerpendicularTowardTheTarget) {
  // Of the two perpendiculars to the angle, the one on the target's side is chosen.
  EXPECT_NEAR(perpendicularToward({0, 0, 0}, 0, {1, 5, 0}), piValue / 2, kRoundOff);
  EXPECT_NEAR(perpendicularToward({0, 0, 0}, 0, {1, -5, 0}), -piValue / 2, kRoundOff);
  // On the line itself both are as far: angle - pi/2.
  EXPECT_NEAR(perpendicularToward({0, 0, 0}, 0, {4, 0, 0}), -piValue / 2, kRoundOff);
}

TEST_F(Points, PolarPointAndArcEnds) {
  EXPECT_TRUE(isPolarPoint({1, 1, 2}, 2, piValue, {-1, 1, 2}));
  EXPECT_FALSE(isPolarPoint({1, 1, 2}, 2, piValue, {-1, 1, 3}));  // z is compared
  // The values are radius, start angle and end angle, in radians: from centre (1, 1) the ends are
  // (1 + 2, 1) and (1, 1 + 2).
  double values[3] = {2, 0, piValue / 2};
  Point3 s, e;
  arcEndPoints({1, 1, 0}, values, s, e);
  EXPECT_TRUE(near(s, {3, 1, 0}));
  EXPECT_TRUE(near(e, {1, 3, 0}));
  // This angle is in degrees, unlike those above: 1 / cos 60° = 2.
  EXPECT_NEAR(slopeLength(1, 60), 2, kRoundOff);
}

TEST_F(Points, MidPointAndDistances) {
  Point3 m;
  midPoint({0, 0, 0}, {2, 4, 6}, m);
  EXPECT_TRUE(near(m, {1, 2, 3}));
  // The plan distance drops the 12 in z, so 3 and 4 give 5; with z, 5 and 12 give 13.
  EXPECT_DOUBLE_EQ(distance2d({0, 0, 0}, {3, 4, 12}), 5);
  EXPECT_DOUBLE_EQ(distance3d({0, 0, 0}, {3, 4, 12}), 13);
}

}  // namespace trlv
