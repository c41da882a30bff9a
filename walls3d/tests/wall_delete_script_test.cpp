// DELWALL as a user runs it through the shell on drawings written by ezdxf: the stem of a T
// junction, a free-standing wall, one wall of an L corner, openings in and out of the span
// and a pick with no opposite side; the saved drawing is read back by ezdxf.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "walls/tests/wall_plan_drawing.h"
#include "walls3d/wall_delete.h"

namespace {

using trlv::test::expectShown;
using trlv::test::linesOf;
using trlv::test::PlanLine;
using trlv::test::PlanOpening;
using trlv::test::runOnPlan;
using trlv::test::wallLines;

struct DeleteCase {
  const char* name;
  std::vector<PlanLine> before;
  const char* pick;
  std::vector<PlanLine> after;
};

// The through wall's near side is split by the stem; the stem is closed by a head line.
const std::vector<PlanLine> kTJunction = {
    {0, 0, 400, 0}, {430, 0, 1000, 0}, {0, -30, 1000, -30},
    {400, 0, 400, 500}, {430, 0, 430, 500}, {400, 500, 430, 500}};
// Two walls 30 thick meeting at an L corner at the origin, each closed at its far end.
const std::vector<PlanLine> kLCorner = {
    {0, 0, 1000, 0}, {30, 30, 1000, 30}, {1000, 0, 1000, 30},
    {0, 0, 0, 1000}, {30, 30, 30, 1000}, {0, 1000, 30, 1000}};

TEST(WallDeleteScript, TheWallGoesAndTheWallsThatMetItAreHealed) {
  const DeleteCase cases[] = {
      {"the stem of a T: the through side is one line again", kTJunction, "400,250",
       {{0, 0, 1000, 0}, {0, -30, 1000, -30}}},
      {"a free-standing wall closed by two head lines vanishes",
       {{0, 0, 1000, 0}, {0, 30, 1000, 30}, {0, 0, 0, 30}, {1000, 0, 1000, 30}, {0, 500, 1000, 500}},
       "500,0", {{0, 500, 1000, 500}}},
      {"a side running on past the opposite side is cut back to the span's end",
       {{0, 0, 1000, 0}, {0, 30, 600, 30}, {0, 0, 0, 30}}, "300,30", {{600, 0, 1000, 0}}},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runOnPlan(c.before, {}, std::string("DELWALL\n") + c.pick + "\n");
    expectShown(run.transcript, "Select the wall you want delete:");
    EXPECT_EQ(linesOf(run), wallLines(c.after));
  }
}

TEST(WallDeleteScript, OfTwoWallsAtAnLCornerTheOtherKeepsItsSidesClosedByTheOuterStub) {
  // The picked outer side runs on to the corner point beyond the span, so its stub to the span's
  // end stays, and the other wall's inner side is brought down to meet it.
  const auto run = runOnPlan(kLCorner, {}, "DELWALL\n500,0\n");
  EXPECT_EQ(linesOf(run), wallLines({{0, 0, 0, 1000}, {0, 0, 30, 0}, {30, 1000, 30, 0}, {0, 1000, 30, 1000}}));
}

TEST(WallDeleteScript, TheMeshOfTheChangedWallsIsRegenerated) {
  const auto meshed = runOnPlan(kTJunction, {}, "WALL3D\n\n");
  const auto run = runOnPlan(kTJunction, {}, "WALL3D\n\nDELWALL\n400,250\n");
  auto onStem = [](const std::string& face) {
    return face.find("(400,500)") != std::string::npos || face.find("(430,500)") != std::string::npos;
  };
  const auto before = trlv::test::entitiesOf(meshed, "3DFACE ");
  const auto after = trlv::test::entitiesOf(run, "3DFACE ");
  EXPECT_TRUE(std::any_of(before.begin(), before.end(), onStem));
  EXPECT_FALSE(std::any_of(after.begin(), after.end(), onStem)) << testing::PrintToString(after);
  auto spansTheJoinedSide = [](const std::string& face) {
    return face.find("(0,0)") != std::string::npos && face.find("(1000,0)") != std::string::npos;
  };
  EXPECT_TRUE(std::any_of(after.begin(), after.end(), spansTheJoinedSide)) << testing::PrintToString(after);
}

TEST(WallDeleteScript, AnOpeningInsideTheSpanIsErasedOneOutsideStays) {
  // The picked side runs on to x 1000, the opposite side ends at 600: the window at 800-900
  // lies on the part that stays.
  const std::vector<PlanLine> wall = {{0, 0, 1000, 0}, {0, 30, 600, 30}, {0, 0, 0, 30}};
  const auto run = runOnPlan(wall, {{200, 300, 0, 30}, {800, 900, 0, 30}}, "DELWALL\n100,0\n");
  EXPECT_EQ(trlv::test::entitiesOf(run, "INSERT "), std::vector<std::string>{"INSERT TRLV2DOBJECTS$0 (850,15,0)"});
}

TEST(WallDeleteScript, NoOppositeSideIsReportedAndNothingChanges) {
  const std::vector<PlanLine> lone = {{0, 0, 1000, 0}, {0, 500, 1000, 500}};
  const auto run = runOnPlan(lone, {}, "DELWALL\n500,0\n");
  expectShown(run.transcript, "\nI cannot find the other wall side");
  EXPECT_EQ(linesOf(run), wallLines(lone));
}

TEST(WallDelete, TheErasedStretchRunsOnByTheCornerAngleOfItsEndLine) {
  constexpr double kThickness = 30.0;
  struct Row {
    const char* name;
    double cornerAngle;
    bool anyEndLine;
    double lengthening;
  };
  const Row rows[] = {
      {"a corner of pi/4", std::numbers::pi / 4, true, 1.7 * kThickness},
      {"a square end", 0.0, true, 0.0},
      {"a steep corner is held to 3 x thickness", 1.5, true, 3.0 * kThickness},
      {"no end line on either side", 0.0, false, 3.0 * kThickness},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_NEAR(trlv::spanLengthening(kThickness, r.cornerAngle, r.anyEndLine), r.lengthening, 1e-9);
  }
}

TEST(WallDelete, TheCornerAngleIsTheDeviationFromSquare) {
  const trlv::Point3 p{0, 0, 0}, q{100, 0, 0};
  struct Row {
    trlv::Point3 away;
    double deviation;
  };
  const Row rows[] = {{{0, 100, 0}, 0.0}, {{0, -100, 0}, 0.0}, {{-100, 100, 0}, std::numbers::pi / 4},
                      {{100, 100, 0}, -std::numbers::pi / 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.away.x);
    EXPECT_NEAR(trlv::cornerDeviation(p, q, r.away), r.deviation, 1e-9);
  }
}

}  // namespace
