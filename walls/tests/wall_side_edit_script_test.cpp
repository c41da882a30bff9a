// EDITWALL as a user runs it through the shell on drawings written by ezdxf: a niche, the
// whole side moved between the head lines that abut it, the wall width typed, a preselected
// side, and the refusals; the saved drawing is read back by ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "testing/temp_folder.h"
#include "wall_plan_drawing.h"
#include "walls/editing/wall_side_edit.h"

namespace {

using trlv::test::expectShown;
using trlv::test::PlanLine;
using trlv::test::PlanOpening;
using trlv::test::runOnPlan;

// The lines with the ends of each in a fixed order: which way a LINE runs is not checked.
std::vector<std::string> undirected(const std::vector<PlanLine>& lines) {
  // Expected and actual lines both pass through here, so a LINE drawn from right to left equals
  // the same one drawn from left to right.
  std::vector<PlanLine> ordered;
  for (PlanLine l : lines) {
    // The pairs compare by x and then by y: (1000,2000)-(0,2000) becomes (0,2000)-(1000,2000), and
    // on a vertical line, where x is equal, the lower y comes first.
    if (std::make_pair(l.x2, l.y2) < std::make_pair(l.x1, l.y1)) l = {l.x2, l.y2, l.x1, l.y1};
    ordered.push_back(l);
  }
  return trlv::test::wallLines(ordered);
}

// The LINEs of the run read back into coordinates, then put in the same order.
std::vector<std::string> undirectedLinesOf(const trlv::test::PlanRun& run) {
  std::vector<PlanLine> lines;
  for (const std::string& e : trlv::test::linesOf(run)) {
    // sscanf stops at the first mismatch and leaves the remaining values alone. Zeroing them first
    // makes an entry that does not fit the format a line of zeros, which then shows up as a
    // difference from the expected lines.
    PlanLine l{};
    double z = 0.0;
    // The layer name is literal text in the format, so a line on another layer yields no
    // coordinates. Both z values go into the same variable and are not compared.
    std::sscanf(e.c_str(), "LINE TRLV2DWALLS$0 (%lf,%lf,%lf) (%lf,%lf,%lf)", &l.x1, &l.y1, &z, &l.x2, &l.y2, &z);
    lines.push_back(l);
    // EXPECT is used because ASSERT can only stand in a function that returns void. The lines that
    // the edit creates are checked here too, so they must carry the data of the side they come
    // from.
    EXPECT_NE(e.find(" Brick"), std::string::npos) << "every line keeps its data: " << e;
  }
  return undirected(lines);
}

// Two parallel sides 1000 long and 30 apart, with nothing joining their ends.
const std::vector<PlanLine> kWall = {{0, 2000, 1000, 2000}, {0, 2030, 1000, 2030}};
// The same wall with a head line at x 0 and another at x 1000. Each touches both sides, so moving
// a whole side must move one end of both.
const std::vector<PlanLine> kClosedWall = {
    {0, 2000, 1000, 2000}, {0, 2030, 1000, 2030}, {0, 2000, 0, 2030}, {1000, 2000, 1000, 2030}};
const std::vector<PlanLine> kThinWall = {{0, 0, 1000, 0}, {0, 20, 1000, 20}};

struct EditCase {
  const char* name;
  std::vector<PlanLine> before;
  // Each line of the script answers one prompt, and an empty line is Enter.
  const char* script;
  std::vector<PlanLine> after;
};

// In the first row the pick at x 50 is nearer to x 0, so the niche starts at 100 and ends at 100 +
// 80 = 180. In with 10 moves that piece from y 2000 to 2010, towards the other side at 2030. One
// line becomes five: two remainders, two short returns and the moved piece.
TEST(WallSideEditScript, TheSideMovesAndItsLinesAreRewritten) {
  // Picked at x 950, distances count from x 1000, so the niche runs from 900 back to 820. Without
  // In the displacement goes away from the other side, 2000 - 10 = 1990. A typed width is turned
  // into a displacement: 30 on a wall 20 thick gives 10 outward, from y 0 to y -10.
  const EditCase cases[] = {
      {"a niche 100 from the nearer end, 80 wide, 10 inward", kWall, "EDITWALL\n50,2000\n100\n80\nIn\n10\n",
       {{0, 2000, 100, 2000}, {180, 2000, 1000, 2000}, {100, 2000, 100, 2010}, {180, 2000, 180, 2010},
        {100, 2010, 180, 2010}, {0, 2030, 1000, 2030}}},
      {"the nearer end is the face's end: the same niche from the right", kWall,
       "EDITWALL\n950,2000\n100\n80\nIn\n10\n",
       {{0, 2000, 820, 2000}, {900, 2000, 1000, 2000}, {820, 2000, 820, 2010}, {900, 2000, 900, 2010},
        {820, 2010, 900, 2010}, {0, 2030, 1000, 2030}}},
      {"an overhang: 10 outward", kWall, "EDITWALL\n50,2000\n100\n80\n10\n",
       {{0, 2000, 100, 2000}, {180, 2000, 1000, 2000}, {100, 1990, 100, 2000}, {180, 1990, 180, 2000},
        {100, 1990, 180, 1990}, {0, 2030, 1000, 2030}}},
      {"Enter moves the whole face: the head lines are trimmed to it", kClosedWall,
       "EDITWALL\n500,2000\n\nIn\n10\n",
       {{0, 2010, 1000, 2010}, {0, 2030, 1000, 2030}, {0, 2010, 0, 2030}, {1000, 2010, 1000, 2030}}},
      {"the whole face moved outward: the head lines are extended to it", kClosedWall,
       "EDITWALL\n500,2000\n\n10\n",
       {{0, 1990, 1000, 1990}, {0, 2030, 1000, 2030}, {0, 1990, 0, 2030}, {1000, 1990, 1000, 2030}}},
      {"width 30 on a wall 20 thick moves the side 10 outward", kThinWall, "EDITWALL\n500,0\n\nWidth\n30\n",
       {{0, -10, 1000, -10}, {0, 20, 1000, 20}}},
      {"a preselected side is taken at the point that picked it", kClosedWall,
       "500,2000\nEDITWALL\n\nIn\n10\n",
       {{0, 2010, 1000, 2010}, {0, 2030, 1000, 2030}, {0, 2010, 0, 2030}, {1000, 2010, 1000, 2030}}},
      {"dragged back to the start: nothing changes", kWall, "EDITWALL\n50,2000\n100\n80\n0\n", kWall},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runOnPlan(c.before, {}, c.script);
    // All the lines are compared, so the opposite side, which no row moves, is checked as well.
    EXPECT_EQ(undirectedLinesOf(run), undirected(c.after)) << run.transcript;
  }
}

// The bracket offers the mode that is not in force: In brings up Outside, and Outside brings
// Inside back. Width changes to the width prompt, Displacement returns from it, and the cancel at
// the end must leave the wall unchanged.
TEST(WallSideEditScript, TheDragPromptFollowsTheModeAndItsKeywords) {
  const auto run = runOnPlan(kThinWall, {}, "EDITWALL\n500,0\n\nIn\nOutside\nWidth\nDisplacement\n*cancel*\n");
  // The search position only moves forward, so the prompts must come in this order. The prompt
  // offering Inside is listed three times and has to be found at three different places.
  std::size_t at = 0;
  for (const char* prompt : {"Select a line of the wall side you want to modify:",
                             "Distance to the niche or overhang/Enter to move the whole wall side:",
                             "Displacement amount of the wall side or [Inside/wall Width]:",
                             "Displacement amount of the wall side or [Outside/wall Width]:",
                             "Displacement amount of the wall side or [Inside/wall Width]:",
                             "Wall width or [side Displacement]:",
                             "Displacement amount of the wall side or [Inside/wall Width]:"}) {
    at = run.transcript.find(prompt, at);
    // This has to stop the test before the increment: npos plus one wraps to 0, and the search
    // would start again from the beginning of the transcript.
    ASSERT_NE(at, std::string::npos) << prompt << "\n" << run.transcript;
    // One step past the start of the match is enough to keep the next search from finding the same
    // occurrence.
    ++at;
  }
  EXPECT_EQ(undirectedLinesOf(run), undirected(kThinWall));
}

// Each script ends at the answer that brings the refusal, so no displacement is ever given.
TEST(WallSideEditScript, RefusalsLeaveTheWallAsItWas) {
  struct Refusal {
    const char* name;
    std::vector<PlanLine> before;
    std::vector<PlanOpening> openings;
    const char* script;
    const char* message;
  };
  // A single line has no parallel one to pair with. In the second row the stretch runs from 100 to
  // 180 and the opening from 150 to 250, so the stretch's end at 180 falls inside it.
  const Refusal cases[] = {
      {"no opposite side", {{0, 0, 1000, 0}}, {}, "EDITWALL\n500,0\n", "\nI cannot find the other wall side"},
      {"the stretch ends inside an opening", kWall, {{150, 250, 2000, 30}}, "EDITWALL\n50,2000\n100\n80\n",
       "\nIn the wall stretch there is an opening partially contained"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runOnPlan(c.before, c.openings, c.script);
    expectShown(run.transcript, c.message);
    EXPECT_EQ(undirectedLinesOf(run), undirected(c.before));
  }
}

}  // namespace

namespace {

// The opening cuts both sides from 400 to 500. The pick at x 50 makes the stretch run from 300 to
// 600, so the near side keeps 0-300 and 600-1000 at y 0 and gets 300-400 and 500-600 at y -10,
// with returns at 300 and 600. The far side only has the cut of the opening.
TEST(WallSideEditScript, AnOpeningWhollyInsideTheStretchEndsOnTheNewSideAtTheSameDistance) {
  // WHOLE puts an opening 100 wide at 400 along the side y 0 (the definition goes into the
  // test's own configuration folder); the stretch 300-600 of that side then moves 10 out.
  trlvhost::test::TempFolder support;
  support.write("trlvDconfig.cfg", "");
  // The added polyline is the outline WHOLE works from. It stands at y 500, away from the wall,
  // and the pick 50,500 lies on its lower edge. Both commands run in one session with the same
  // support folder, so EDITWALL can read the definition that WHOLE has just written.
  const auto run = runOnPlan(
      {{0, 0, 1000, 0}, {0, 30, 1000, 30}}, {},
      "WHOLE\n50,500\n0,500\n> ok\n400,0\n400\nEDITWALL\n50,0\n300\n300\n10\n",
      "msp.add_lwpolyline([(0, 500), (100, 500), (100, 710), (0, 710)], close=True)\n",
      {"--support", support.path()});
  // The insert moves from y 0 to y -10 but stays at x 400, still 100 from the start of the
  // stretch. The expected entries stand in text order, because vectors compare position by
  // position.
  EXPECT_EQ(trlv::test::entitiesOf(run, "3DFACE ", false), (std::vector<std::string>{
                      "INSERT TRLVOPENINGS$0 (400,-10,0)",
                      "LINE TRLV2DWALLS$0 (0,0,0) (300,0,0) Brick",
                      "LINE TRLV2DWALLS$0 (0,30,0) (400,30,0) Brick",
                      "LINE TRLV2DWALLS$0 (300,-10,0) (300,0,0) Brick",
                      "LINE TRLV2DWALLS$0 (300,-10,0) (400,-10,0) Brick",
                      "LINE TRLV2DWALLS$0 (500,-10,0) (600,-10,0) Brick",
                      "LINE TRLV2DWALLS$0 (500,30,0) (1000,30,0) Brick",
                      "LINE TRLV2DWALLS$0 (600,-10,0) (600,0,0) Brick",
                      "LINE TRLV2DWALLS$0 (600,0,0) (1000,0,0) Brick",
                  }))
      << run.transcript;
}

}  // namespace

namespace {

// The state is the number of jambs on the stretch, with its ends included: 400 and 500 give 2, as
// do 300 and 600, while 550 and 650 give 1 because only the first is on it. A corner object gives
// 1 even with both jambs outside.
TEST(WallSideEdit, AnOpeningsStateAgainstTheStretchCountsTheJambsOnIt) {
  // The stretch runs from 300 to 600 along the side y 0; the jambs stand across the wall.
  const trlv::Point3 a{300, 0, 0}, b{600, 0, 0};
  struct Row {
    const char* name;
    int kind;
    double jambA, jambB;
    int state;
  };
  const Row rows[] = {
      {"wholly inside", trlv::kOpeningStraight, 400, 500, 2},
      {"jambs at the stretch's ends", trlv::kOpeningStraight, 300, 600, 2},
      {"cut by the stretch's end", trlv::kOpeningStraight, 550, 650, 1},
      {"outside", trlv::kOpeningStraight, 700, 800, 0},
      {"a corner object, wherever it lies", trlv::kOpeningCorner, 700, 800, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    trlv::OpeningTag tag;
    tag.kind = r.kind;
    // P3 and P4 lie on the side y 0, P1 and P2 across from them at y 30. Each jamb is therefore a
    // pair at one x: P3 with P1, and P4 with P2.
    tag.P3 = {r.jambA, 0, 0};
    tag.P1 = {r.jambA, 30, 0};
    tag.P4 = {r.jambB, 0, 0};
    tag.P2 = {r.jambB, 30, 0};
    EXPECT_EQ(trlv::openingState(tag, a, b), r.state);
  }
}

}  // namespace

namespace {

// The stretch 300-600 holds the whole opening 400-500, so the refusal of a partly contained
// opening does not apply and the edit gets as far as needing the definition.
TEST(WallSideEditScript, AnOpeningTheEngineCannotReadEndsTheEditWithTheWallAsItWas) {
  // The window's definition file is nowhere on the support path.
  const std::vector<PlanLine> cut = {{0, 0, 400, 0}, {500, 0, 1000, 0}, {0, 30, 400, 30}, {500, 30, 1000, 30}};
  const auto run = runOnPlan(cut, {{400, 500, 0, 30}}, "EDITWALL\n50,0\n300\n300\n10\n");
  expectShown(run.transcript, "\nNot all openings can be modified");
  EXPECT_EQ(undirectedLinesOf(run), undirected(cut));
  // The insert still stands at the middle of the opening, x 450 between 400 and 500 and y 15
  // between the sides, so it was not moved ahead of the failure.
  EXPECT_EQ(trlv::test::entitiesOf(run, "INSERT "), std::vector<std::string>{"INSERT TRLV2DOBJECTS$0 (450,15,0)"});
}

}  // namespace
