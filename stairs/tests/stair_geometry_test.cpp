// The geometry services on stair sides: distances along a side, the order of riser ends, the
// step outlines and the small constructions of the plan and the flight.
#include <gtest/gtest.h>

#include "core/geometry/point_list.h"
#include "stair_fixture.h"
#include "stairs/stair_geometry.h"

namespace trlv::test {
namespace {

using StairGeometryTest = StairTest;

// Each measuring line is given by two points, and the side is walked from its first line on: the
// length of the lines already passed is added to the part walked on the line that is crossed.
// Crossing the second line at (100, 30) therefore gives 100 + 30 = 130. A result of 0 is ambiguous
// by itself, so the crossed flag tells a miss from a crossing at the start.
TEST_F(StairGeometryTest, DistanceAlongASide) {
  // Two lines of 100 each: along x, then up along y.
  StairElements side = {line({0, 0, 0}, {100, 0, 0}), line({100, 0, 0}, {100, 100, 0})};
  struct Case {
    const char* name;
    Point3 a, b;
    double distance;
    bool crossed;
  };
  const Case cases[] = {
      {"30 into the second line", {50, 30, 0}, {150, 30, 0}, 130, true},
      {"on the first line", {40, -10, 0}, {40, 10, 0}, 40, true},
      {"parallel to one piece, missing the other, is 0", {0, -10, 0}, {50, -10, 0}, 0, false},
      {"beyond the side", {300, -10, 0}, {300, 10, 0}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 l[2] = {c.a, c.b}, at{-1, -1, -1};
    // The flag starts as the opposite of the expected value, so a call that left it unwritten
    // would fail the check.
    bool crossed = !c.crossed;
    EXPECT_NEAR(distanceAlongSide(at, side, l, &crossed), c.distance, kPointTolerance);
    EXPECT_EQ(crossed, c.crossed);
  }
}

// The two distances are measured across the cut and the angle stretches them along the segment: 10
// at 60 degrees moves the end by 10 / cos 60 = 20. The three calls work on the same points, each
// starting from what the one before left.
TEST_F(StairGeometryTest, ShortenSegment) {
  const double pi = std::acos(-1.0);
  Point3 a{0, 0, 0}, b{100, 0, 0};
  shortenSegment(a, b, 10, 20, 0);
  expectPoint(a, 10, 0);
  expectPoint(b, 80, 0);
  // At a right angle the cosine vanishes and the stretched distance would have no bound, so both
  // ends must stay where they were.
  shortenSegment(a, b, 10, 20, pi / 2);
  expectPoint(a, 10, 0);
  expectPoint(b, 80, 0);
  // The start goes from 10 to 10 + 20 = 30.
  shortenSegment(a, b, 10, 0, pi / 3);
  expectPoint(a, 30, 0);
}

TEST_F(StairGeometryTest, CrossedRiserEndsAreSortedAlongTheirSides) {
  CSCALA model;
  straightFlight(model, 4, 100, 30);
  // The second and third risers cross: their sideA ends are exchanged.
  std::swap(model.treads[1].P1, model.treads[2].P1);
  // Only the sideA ends were exchanged, so the sideB ends must come through unchanged: the ends on
  // one side are put in order without dragging along the ends on the other.
  orderTreadEnds(model.sideB, model.treads, model.sideA);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectPoint(model.treads[i].P1, 0, 30 * i);
    expectPoint(model.treads[i].P2, 100, 30 * i);
  }
}

TEST_F(StairGeometryTest, StepOutlinesOfAStraightFlight) {
  CSCALA model;
  straightFlight(model, 3, 100, 30);
  model.riserHeight = 17;
  model.startOffset = 5;
  model.nosingLength = 4;
  // Three riser lines bound two steps: step i lies between tread i and tread i + 1.
  StairOutlines plain = buildStepOutlines(model, model.treads, false, 0);
  ASSERT_EQ(plain.size(), 2u) << "one step per tread but the last";
  struct Expected {
    double x, y;
    int code;
  };
  // The second step spans y 30 to 60. Its two front points carry edge code 2 and the two on the
  // next riser line carry 3.
  const Expected second[] = {{0, 30, 2}, {100, 30, 2}, {100, 60, 3}, {0, 60, 3}};
  int k = 0;
  for (const PointNode* n = plain[1].get(); n != nullptr; n = n->next, ++k) {
    ASSERT_LT(k, 4);
    // The second step lies two risers above the start offset, 2 * 17 + 5 = 39.
    expectPoint(n->point, second[k].x, second[k].y, 2 * 17 + 5);
    EXPECT_EQ(n->edgeCode, second[k].code);
  }
  EXPECT_EQ(k, 4) << "the side points that repeat the corners are merged";
  StairOutlines nosed = buildStepOutlines(model, model.treads, true, 0);
  // With nosing the front edge moves 4 against the walking direction, from y 0 to -4, while the
  // height stays one riser plus the offset, 22.
  expectPoint(nosed[0]->point, 0, -4, 22);
  StairOutlines lowered = buildStepOutlines(model, model.treads, false, 13);
  EXPECT_DOUBLE_EQ(lowered[0]->point.z, 5) << "the first step lowered lies at the foot";
  EXPECT_DOUBLE_EQ(lowered[1]->point.z, 2 * 17 + 5 - 13);
  // With treads alone the first step is lowered like the others, to 22 - 13 = 9, instead of being
  // put at the foot at 5.
  model.structureKind = kOnlyTreads;
  EXPECT_DOUBLE_EQ(buildStepOutlines(model, model.treads, false, 13)[0]->point.z, 17 + 5 - 13);
}

TEST_F(StairGeometryTest, AWinderCornerDropsTheBackPointOnTheFront) {
  // Two treads meeting at sideA's corner (0, 0): the step between them is a triangle.
  CSCALA model;
  // The side has no length here: both riser lines start at this one point, so the outline's front
  // and back corners on sideA coincide.
  model.sideA = {line({0, 0, 0}, {0, 0, 0})};
  model.sideB = {line({100, 0, 0}, {100, 100, 0})};
  model.treads = {line({0, 0, 0}, {100, 0, 0}), line({0, 0, 0}, {100, 100, 0})};
  StairOutlines outlines = buildStepOutlines(model, model.treads, false, 0);
  ASSERT_EQ(outlines.size(), 1u);
  int dropped = 0, count = 0;
  for (const PointNode* n = outlines[0].get(); n != nullptr; n = n->next, ++count) {
    // A dropped point is marked and stays in the list. Code that walks an outline has to look at
    // the mark, as the count is still 4.
    if (n->mark == kDroppedMark) ++dropped;
  }
  EXPECT_EQ(count, 4);
  EXPECT_EQ(dropped, 1);
  std::vector<PointNode*> b = sideRun(outlines, true), a = sideRun(outlines, false);
  ASSERT_EQ(b.size(), 2u);
  expectPoint(b.back()->point, 100, 100);
  ASSERT_EQ(a.size(), 1u) << "the dropped corner is left out of the profile";
}

TEST_F(StairGeometryTest, FlightUndersideDepthMatchesItsClosedForm) {
  CSCALA model;
  model.riserHeight = 17;
  model.flightRiserThickness = 3;
  model.flightTreadThickness = 4;
  // The slope is 17 / 30, so the depth is 4 + 3 * 0.567 + 15 * 1.149, about 22.94. The last term
  // is the thickness of 15, taken square to the slope, measured vertically.
  double depth = flightUndersideDepth(model, 15, 30);
  double r = 17.0 / 30.0;
  EXPECT_NEAR(depth, 4 + 3 * r + 15 * std::sqrt(1 + r * r), 1e-9);
}

TEST_F(StairGeometryTest, PlaneFromSegmentsFallsBackOnCollinearPoints) {
  Point3 s[2] = {{0, 0, 0}, {100, 0, 0}}, t[2] = {{0, 30, 17}, {100, 30, 17}}, out[3];
  planeFromSegments(s, t, out);
  expectPoint(out[2], 0, 0, 0);
  Point3 same[2] = {{0, 0, 0}, {100, 0, 0}};
  // Two equal segments span no plane, so the third point is set 10 off the line along y to leave
  // three points that do.
  planeFromSegments(same, same, out);
  expectPoint(out[2], 0, 10, 0);
}

TEST_F(StairGeometryTest, TrimArcAtLine) {
  const double pi = std::acos(-1.0);
  // The cutting line runs along the diagonal and meets the quarter circle at 45 degrees. Trimming
  // end 2 brings the end angle there and leaves the start angle at 0.
  Point3 cut[2] = {{0, 0, 0}, {200, 200, 0}};
  ArcData arc{{0, 0, 0}, 100, 0, pi / 2};
  ASSERT_TRUE(trimArcAtLine(cut, arc, 2, true));
  EXPECT_NEAR(arc.endAngle, pi / 4, 1e-9);
  EXPECT_NEAR(arc.startAngle, 0, 1e-9);
  // The line x = 500 never reaches a circle of radius 100, which is reported by returning false.
  Point3 away[2] = {{500, 0, 0}, {500, 10, 0}};
  EXPECT_FALSE(trimArcAtLine(away, arc, 1, true));
}

}  // namespace
}  // namespace trlv::test
