// The pieces of the stair definition path: sides by alignment and turning sense, mitres,
// riser lines of flights and landings, and the arcs that are not taken.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/angles.h"
#include "stair_fixture.h"
#include "stairs/stair_path.h"

namespace trlv::test {
namespace {

// Makes a straight piece with both of its sides. The width goes only into the call here, so the
// tests that build risers set the piece's own width field themselves.
StairPathSegment straight(const Point3& from, const Point3& to, int alignment, double width = 110) {
  StairPathSegment s;
  s.start = from;
  placeStraight(s, to, alignment, width);
  return s;
}

TEST_F(StairTest, StraightSidesFollowTheAlignment) {
  struct Case {
    const char* name;
    int alignment;
    double right, left;  // y of side 1 and side 2 for a walk along +x
  } cases[] = {
      {"left: side 2 on the path", kAlignLeft, -110, 0},
      {"center: 55 to each side", kAlignCenter, -55, 55},
      {"right: side 1 on the path", kAlignRight, 0, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StairPathSegment s = straight({0, 0, 0}, {300, 0, 0}, c.alignment);
    expectPoint(s.side1[0], 0, c.right);
    expectPoint(s.side1[1], 300, c.right);
    expectPoint(s.side2[0], 0, c.left);
    expectPoint(s.side2[1], 300, c.left);
  }
}

// Side 1 is on the right of the walk. In a left turn the centre is on the left, so side 1 is the
// outer side: 100 + 110 = 210 when the path is the left edge, 100 + 55 = 155 when it is the
// middle. A right turn exchanges the two. The radii are stored as they come out, even below zero,
// as 100 - 110 = -10 shows.
TEST_F(StairTest, ArcSideRadiiByAlignmentAndTurn) {
  struct Case {
    const char* name;
    bool ccw;
    int alignment;
    double side1, side2;
  } cases[] = {
      {"left turn, left", true, kAlignLeft, 210, 100},
      {"left turn, center", true, kAlignCenter, 155, 45},
      {"left turn, right", true, kAlignRight, 100, -10},
      {"right turn, left", false, kAlignLeft, -10, 100},
      {"right turn, center", false, kAlignCenter, 45, 155},
      {"right turn, right", false, kAlignRight, 100, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StairPathSegment s;
    s.counterclockwise = c.ccw;
    setArcRadii(s, 100, c.alignment, 110);
    // An arc side keeps its radius in the x of its second point.
    EXPECT_NEAR(s.side1[1].x, c.side1, kPointTolerance);
    EXPECT_NEAR(s.side2[1].x, c.side2, kPointTolerance);
  }
}

TEST_F(StairTest, AFlightGetsARiserEveryTreadAndALandingNone) {
  StairPathSegment first = straight({0, 0, 0}, {300, 0, 0}, kAlignCenter);
  first.width = 110;
  buildRisers(first, 30, true);
  ASSERT_EQ(first.risers.size(), 11u) << "the start line and ten risers";
  expectPoint(first.risers[0][0], 0, -55);
  expectPoint(first.risers[0][1], 0, 55);
  // The start line runs from side 1 to side 2, the tenth riser from side 2 to side 1, so code that
  // uses the ends cannot take one fixed direction for granted.
  expectPoint(first.risers[10][0], 300, 55);
  expectPoint(first.risers[10][1], 300, -55);
  StairPathSegment landing = straight({300, 0, 0}, {400, 0, 0}, kAlignCenter);
  landing.width = 110;
  // A tread of -1 marks a landing, which gets no riser lines.
  buildRisers(landing, -1, false);
  EXPECT_TRUE(landing.risers.empty());
  StairPathSegment next = landing;
  // The piece is 100 long, so the last riser falls at 90 and the remaining 10 get none.
  buildRisers(next, 30, false);
  EXPECT_EQ(next.risers.size(), 4u) << "from 0 after the first piece: 0, 30, 60, 90";
}

TEST_F(StairTest, ConsecutiveStraightsAreMitred) {
  StairPathSegment a = straight({0, 0, 0}, {300, 0, 0}, kAlignCenter);
  StairPathSegment b = straight({300, 0, 0}, {300, 300, 0}, kAlignCenter);
  // Both pieces are changed: the end of the first and the start of the second move to where their
  // sides meet. Side 1 is outside this left turn and is lengthened to (355, -55); side 2 is inside
  // and is cut back to (245, 55).
  joinWithPrevious(a, b);
  expectPoint(a.side1[1], 355, -55);
  expectPoint(b.side1[0], 355, -55);
  expectPoint(a.side2[1], 245, 55);
  expectPoint(b.side2[0], 245, 55);
}

TEST_F(StairTest, ArcsThatCannotBeMadeLeaveThePieceAsItWas) {
  StairPathSegment s = straight({0, 0, 0}, {100, 0, 0}, kAlignCenter);
  // Kept for comparison. All the cases use the same piece, which works only because a refused arc
  // changes nothing in it.
  StairPathSegment before = s;
  struct Case {
    const char* name;
    Point3 second, third;
    double width;
  } cases[] = {
      {"three collinear points", {50, 0, 0}, {100, 0, 0}, 110},
      {"a second point on the start", {0, 0, 0}, {100, 50, 0}, 110},
      {"an inner side of no radius", {50, 10, 0}, {100, 0, 0}, 1000},
  };
  // In the last case the circle through the points has a radius of (50 * 50 + 10 * 10) / (2 * 10)
  // = 130. Half the width is 500, so the inner side would need a radius of -370.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(placeArcThrough(s, c.second, c.third, kAlignCenter, c.width));
    EXPECT_EQ(s.kind, 0);
    expectPoint(s.side1[1], before.side1[1].x, before.side1[1].y);
  }
  EXPECT_FALSE(placeArcSweep(s, {0, 100, 0}, 1e-9, kAlignCenter, 110)) << "no sweep";
}

TEST_F(StairTest, AnArcThroughThreePointsTurnsTheWayTheyGo) {
  StairPathSegment s;
  s.start = {100, 0, 0};
  ASSERT_TRUE(placeArcThrough(s, {0, 100, 0}, {-100, 0, 0}, kAlignCenter, 110));
  EXPECT_TRUE(s.counterclockwise);
  expectPoint(s.side1[0], 0, 0);
  EXPECT_NEAR(s.side2[1].x, 45, kPointTolerance);
  EXPECT_NEAR(s.side1[1].x, 155, kPointTolerance);
  // The y and z of the second point are the start and end angles, here 0 to 180 degrees.
  EXPECT_NEAR(s.side1[1].y, 0, 1e-9);
  EXPECT_NEAR(s.side1[1].z, piValue, 1e-9);
  // The same piece is placed again from its unchanged start. Going through the lower half turns it
  // clockwise, which makes side 1 the inner side with 100 - 55 = 45.
  ASSERT_TRUE(placeArcThrough(s, {0, -100, 0}, {-100, 0, 0}, kAlignCenter, 110));
  EXPECT_FALSE(s.counterclockwise) << "through the lower half";
  EXPECT_NEAR(s.side1[1].x, 45, kPointTolerance);
}

}  // namespace
}  // namespace trlv::test
