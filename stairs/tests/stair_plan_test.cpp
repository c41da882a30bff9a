// The plan representations of a stair: where the plan is cut, which representations a stair
// gets, the parapet bands, the walking line with its start mark and arrow, and the picking of
// landings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/points.h"
#include "stair_fixture.h"
#include "stairs/stair_geometry.h"
#include "stairs/stair_plan.h"
#include "stairs/stair_services.h"

namespace trlv::test {
namespace {

const double kPi = std::acos(-1.0);

// The common stair has 11 treads, 110 wide and 30 apart, so its riser lines lie at y 0 to 300 and
// its middle at x 55. At the default cut height of 140 over a distance of 300 the cut falls at 11
// * 140 / 300 = 5.13, tread 5, which lies at y 4 * 30 = 120. The tests below count on these
// numbers.
class StairPlanTest : public StairTest {
 protected:
  void SetUp() override {
    StairTest::SetUp();
    model = std::make_unique<CSCALA>();
    straightFlight(*model, 11, 110, 30);
    // Set by hand because straightFlight leaves the riser height at 0.
    model->riserHeight = 300.0 / 11;
  }
  // The curves of a list with that layer slot.
  static std::vector<StairPlanCurve> inSlot(const StairPlanCurves& list, int slot) {
    std::vector<StairPlanCurve> found;
    for (const StairPlanCurve& c : list) {
      if (planCurveSlot(c.code) == slot) found.push_back(c);
    }
    return found;
  }
  std::unique_ptr<CSCALA> model;
};

TEST_F(StairPlanTest, TheTreadWhereThePlanIsCut) {
  struct Case {
    int treads;
    double cut, distance;
    int tread;
  };
  // The tread is treads * cut / distance with the fraction dropped, then kept in range: 3 * 140 /
  // 300 = 1.4 gives the lower limit 2, while 11 * 400 / 300 = 14.67 passes the last tread and
  // gives 11 - 2 = 9. The last two rows cover a ratio too large for an integer and one that is not
  // a number, which have to be settled before any conversion to an integer.
  const Case cases[] = {
      {17, 140, 300, 7},  // 7.93 rounds down
      {3, 140, 300, 2},   // below 2: 2
      {11, 300, 300, 11},
      {11, 400, 300, 9},  // beyond the treads: two below the last
      {11, 140, 1e-300, 9},  // a ratio beyond any integer
      {11, std::nan(""), 300, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.treads);
    model->treadCount = c.treads;
    model->cutPlaneHeight = c.cut;
    model->floorDistance = c.distance;
    EXPECT_EQ(cutTreadIndex(*model), c.tread);
  }
}

// The model is used as made, with the same elevation for start and arrival. The arrival plan is
// drawn only when the two differ, so other tests set the arrival elevation to 300 first.
TEST_F(StairPlanTest, EqualElevationsGiveOnlyAStartRepresentation) {
  planCutLines(*model);
  EXPECT_FALSE(model->startPlan.empty());
  EXPECT_TRUE(model->arrivalPlan.empty());
}

TEST_F(StairPlanTest, ArrivalModeZeroDrawsThePartAboveTheCutAndStaysZero) {
  model->arrivalElevation = 300;
  // At the arrival this mode draws the same curves as kAboveCut, but the field must keep its own
  // value and not be overwritten while drawing.
  model->arrivalMode = kBelowCut;
  planCutLines(*model);
  EXPECT_EQ(model->arrivalMode, kBelowCut);
  // The second stair has the same dimensions and differs only in the arrival mode, so its curves
  // serve as the expected ones.
  CSCALA above;
  straightFlight(above, 11, 110, 30);
  above.riserHeight = model->riserHeight;
  above.arrivalElevation = 300;
  above.arrivalMode = kAboveCut;
  planCutLines(above);
  // Stops the test when the sizes differ, as the loop below uses one index for both lists.
  ASSERT_EQ(model->arrivalPlan.size(), above.arrivalPlan.size());
  for (std::size_t i = 0; i < above.arrivalPlan.size(); ++i) {
    EXPECT_EQ(model->arrivalPlan[i].code, above.arrivalPlan[i].code) << i;
  }
  // Above the cut (tread 5 at y 120): the first tread is drawn on the slot of the part
  // beyond the cut, the treads above the cut whole.
  std::vector<StairPlanCurve> beyond = inSlot(model->arrivalPlan, 2);
  bool firstTread = false;
  for (const StairPlanCurve& c : beyond) firstTread |= std::fabs(c.p1.y) < kPointTolerance && std::fabs(c.p2.y) < kPointTolerance;
  EXPECT_TRUE(firstTread);
  // One end at or above y 120 is enough, and the tolerance lets in a tread lying on the cut
  // itself.
  for (const StairPlanCurve& c : inSlot(model->arrivalPlan, 1)) EXPECT_GT(std::max(c.p1.y, c.p2.y), 120 - kPointTolerance);
}

// A parapet takes its thickness off each side: with 5 the bands' inner lines lie at x 5 and 105,
// and the inner treads run between them instead of from 0 to 110.
TEST_F(StairPlanTest, ParapetBandsAndInnerTreads) {
  struct Case {
    const char* name;
    double thickness;
    std::size_t parapets;  // slot-4 lines beside the two sides' outlines
    double innerStart;
  };
  const Case cases[] = {{"no parapets", 0, 0, 0}, {"5 on both sides", 5, 2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied before each case, so that the counts are of this case's curves alone.
    model->startPlan.clear();
    model->parapetLeftStart = model->parapetRightStart = c.thickness;
    model->startMode = kWhole;
    planCutLines(*model);
    std::size_t parallel = 0;
    for (const StairPlanCurve& p : inSlot(model->startPlan, 4)) {
      // With a thickness of 0 the line looked for would be the side's own outline at x 0, so the
      // thickness has to be above 0 for a line to count as a parapet. The next line does the same
      // at the other side.
      if (std::fabs(p.p1.x - c.thickness) < kPointTolerance && std::fabs(p.p2.x - c.thickness) < kPointTolerance && c.thickness > 0) ++parallel;
      if (std::fabs(p.p1.x - (110 - c.thickness)) < kPointTolerance && std::fabs(p.p2.x - (110 - c.thickness)) < kPointTolerance && c.thickness > 0) ++parallel;
    }
    EXPECT_EQ(parallel, c.parapets);
    std::vector<StairPlanCurve> inner = inSlot(model->startPlan, 1);
    ASSERT_EQ(inner.size(), 9u) << "every tread but the first and the last";
    for (const StairPlanCurve& t : inner) {
      EXPECT_NEAR(std::min(t.p1.x, t.p2.x), c.innerStart, kPointTolerance);
      EXPECT_NEAR(std::max(t.p1.x, t.p2.x), 110 - c.innerStart, kPointTolerance);
    }
  }
}

// The walking line is one line and its arrow three. Start kind 0 adds no mark, kind 1 adds two
// lines and kind 2 a circle.
TEST_F(StairPlanTest, AStraightFlightHasOneWalkingLineAndItsMarks) {
  struct Case {
    int kind;
    std::size_t lines, circles;  // path-line slot: lines (walking line and arrow), circles
  };
  const Case cases[] = {{0, 1 + 3, 0}, {1, 1 + 3 + 2, 0}, {2, 1 + 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    model->startPlan.clear();
    model->startMode = kWhole;
    model->pathStartKind = c.kind;
    planCutLines(*model);
    std::size_t lines = 0, circles = 0;
    bool walk = false;
    for (const StairPlanCurve& p : inSlot(model->startPlan, 3)) {
      if (p.code > 10) ++circles;
      if (p.code > 0 && p.code <= 10) ++lines;
      // Starts at (55, 0), the middle of the first tread, and ends at y 300. One piece has to
      // cover the whole length, so a line broken at each tread would not pass.
      walk |= std::fabs(p.p1.x - 55) < kPointTolerance && std::fabs(p.p1.y) < kPointTolerance &&
              std::fabs(p.p2.y - 300) < kPointTolerance;
      EXPECT_NE(p.code, -3) << "no arc in a straight flight";
    }
    EXPECT_TRUE(walk) << "one line from the first tread's middle to the last one's";
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(circles, c.circles);
  }
}

TEST_F(StairPlanTest, AWinderTurnWalksOnAnArcAboutTheTreadsMeetingPoint) {
  // Three treads fanning about (0, 0) on sideA: 0, 45 and 90 degrees.
  model->sideA = {line({0, 0, 0}, {0, 0, 0})};
  model->sideB = {line({100, 0, 0}, {100, 100, 0}), line({100, 100, 0}, {0, 100, 0})};
  model->treads = {line({0, 0, 0}, {100, 0, 0}), line({0, 0, 0}, {100, 100, 0}), line({0, 0, 0}, {0, 100, 0})};
  // The count is kept apart from the list of treads and has to be changed with it.
  model->treadCount = 3;
  model->startMode = kWhole;
  planCutLines(*model);
  std::vector<StairPlanCurve> arcs;
  for (const StairPlanCurve& p : model->startPlan) {
    if (p.code == -3) arcs.push_back(p);
  }
  // The two steps of 45 degrees share one centre and are joined into a single arc.
  ASSERT_EQ(arcs.size(), 1u);
  expectPoint(arcs[0].p1, 0, 0);
  // An arc curve has its centre in p1 and its radius and angles in p2. The radius is half the
  // tread width of 100, although the middle of the diagonal tread is about 70.7 from the centre.
  EXPECT_NEAR(arcs[0].p2.x, 50, kPointTolerance);
  EXPECT_NEAR(arcs[0].p2.y, 0, kPointTolerance);
  EXPECT_NEAR(arcs[0].p2.z, kPi / 2, kPointTolerance);
}

TEST_F(StairPlanTest, CutPlansKeepThePartBelowOrAboveTheBreakLine) {
  // With no slope the cut runs parallel to the treads and meets both sides at the same y, which
  // gives the test one exact value.
  model->cutLineSlope = 0;  // the cut lines along the treads
  model->cutLineDistance = 15;
  model->startMode = kBelowCut;
  planCutLines(*model);
  // Cut at tread 5 (y 120): the outline of the sides runs to y 120 on slot 4, beyond on slot 2.
  double lowTop = 0, highBottom = 300;
  for (const StairPlanCurve& p : model->startPlan) {
    // Equal x at both ends picks the lines along the sides and leaves out treads and cut lines.
    // The start values 0 and 300 are the far ends of the stair, so finding no such line would fail
    // the checks below.
    if (p.code == 4 && std::fabs(p.p1.x - p.p2.x) < kPointTolerance) lowTop = std::max({lowTop, p.p1.y, p.p2.y});
    if (p.code == 2 && std::fabs(p.p1.x - p.p2.x) < kPointTolerance) highBottom = std::min({highBottom, p.p1.y, p.p2.y});
  }
  EXPECT_NEAR(lowTop, 120, kPointTolerance);
  EXPECT_NEAR(highBottom, 120, kPointTolerance);
}

// The line stops at the first cut line, y 120, and starts again at the second, 120 + 15 = 135.
// Nothing is drawn in the gap. Start kind 2 is used because its circles are easily told from the
// lines when counting marks.
TEST_F(StairPlanTest, TheWalkingLineStopsAtTheBreakLineAndGoesOnBeyondIt) {
  model->cutLineSlope = 0;
  model->cutLineDistance = 15;
  model->pathStartKind = 2;
  struct Case {
    int mode;
    std::vector<std::pair<double, double>> pieces;  // the walking line's pieces, from y to y
    std::size_t marks;
  };
  // Cut at tread 5 (y 120); the second cut line 15 beyond it.
  const Case cases[] = {{kBelowCut, {{0, 120}}, 1},
                        {kWholeWithBreak, {{0, 120}, {135, 300}}, 2},
                        {kAboveCut, {{135, 300}}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    model->startPlan.clear();
    model->startMode = c.mode;
    planCutLines(*model);
    std::vector<std::pair<double, double>> pieces;
    std::size_t marks = 0;
    for (const StairPlanCurve& p : inSlot(model->startPlan, 3)) {
      if (p.code > 10) ++marks;
      if (p.code == 3 && std::fabs(p.p1.x - 55) < kPointTolerance && std::fabs(p.p2.x - 55) < kPointTolerance) {
        // Rounded to whole numbers, so that the pairs can be compared exactly.
        pieces.emplace_back(std::round(p.p1.y), std::round(p.p2.y));
      }
    }
    // Sorted by their start, so the test does not depend on the order in which the pieces are
    // drawn.
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ(marks, c.marks) << "a start mark where each piece begins";
  }
}

TEST_F(StairPlanTest, ASideTheCutLineMissesIsLeftOutWithAMessageOnce) {
  // sideA stops at y 60, below the cut at tread 5 (y 120); sideB runs the whole length.
  model->sideA = {line({0, 0, 0}, {0, 60, 0})};
  model->startMode = kBelowCut;
  planCutLines(*model);
  std::string t = transcriptText();
  const std::string message = "Cannot find the cutting lines on the sides. Change the cut plane height";
  ASSERT_NE(t.find(message), std::string::npos) << t;
  // The first and the last place found are the same only if the message occurs once.
  EXPECT_EQ(t.find(message), t.rfind(message)) << "once, for the side it misses";
  bool sideB = false;
  // The side at x 110 still crosses the cut and must be drawn, so one missed side does not end the
  // drawing of the plan.
  for (const StairPlanCurve& p : model->startPlan) sideB |= std::fabs(p.p1.x - 110) < kPointTolerance && std::fabs(p.p2.x - 110) < kPointTolerance;
  EXPECT_TRUE(sideB) << "the other side is still drawn";
}

class PickLandingsTest : public StairPlanTest {
 protected:
  void SetUp() override {
    StairPlanTest::SetUp();
    model->stepOutlines = buildStepOutlines(*model, model->treads, false, 0);
    stairServices().drawContour = [this](const PointNode* points, int mode, bool) {
      shownPoints = countNodes(points);
      shownMode = mode;
    };
  }
  void TearDown() override {
    // The function holds a pointer to this fixture, so it has to be taken out before the fixture
    // is destroyed.
    stairServices().drawContour = nullptr;
    StairPlanTest::TearDown();
  }
  int shownPoints = 0;
  int shownMode = -1;
};

TEST_F(PickLandingsTest, APointInsideAStepMakesItALandingAndOutsideSaysSo) {
  // Step 3 lies between y 60 and 90, so (55, 75) is inside it. (0, 90) is one of its corners. The
  // empty line ends the picking.
  input << "55,75" << "500,500" << "0,90" << "";  // inside step 3, outside, on its boundary
  PickLandings(*model);
  // Step 3 has index 2, and the landing mark is put on the tread at its front. The other treads
  // must stay unmarked after the two refused points.
  for (std::size_t i = 0; i < model->treads.size(); ++i) EXPECT_EQ(model->treads[i].landing, i == 2) << i;
  EXPECT_EQ(shownPoints, 4);
  EXPECT_EQ(shownMode, 0);
  std::string t = transcriptText();
  EXPECT_NE(t.find("Pick internal point of a landing/Enter to finish:"), std::string::npos) << t;
  std::size_t refused = 0;
  // The search goes on one character after each find, so each message is counted once and the loop
  // ends.
  for (std::size_t at = t.find("The point is not inside"); at != std::string::npos; at = t.find("The point is not inside", at + 1)) ++refused;
  EXPECT_EQ(refused, 2u) << "a point on a step's boundary is outside it\n" << t;
}

}  // namespace
}  // namespace trlv::test
