// MOVEDIM through the shell: openings placed on walls drawn in the script, the distance
// dragged and typed, and the dimensions points of the rebuilt openings read back by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "object_script_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::expectContains;
using trlvtest::expectLacks;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

// A straight-wall opening whose width is parameter 8, drawn as its two jambs; a door when
// doorMark is given.
std::string opening(const char* width, const char* doorMark) {
  return std::string("VAR\n$3 = 11\n$1 =\"Wall thickness:\"D30.00\n$8 =\"Width:\"D") + width +
         "\n" + doorMark + "END_VAR\nDRAW\n2DWINDOWS_W\nLINE\n2DWINDOWS_W\n(0 0 0) (0 $1 0)\n"
         "LINE\n2DWINDOWS_W\n($8 0 0) ($8 $1 0)\nEND\n";
}

// An opening of a curved wall, at the arc's centre, whose inside radius is parameter 13.
const std::string kCurvedWindow =
    "VAR\n$3 = 12\n$1 =\"Wall thickness:\"D30.00\n$8 =\"Width:\"D40.00\n#13 = 300\n"
    "$52 = $13+$1\nEND_VAR\nDRAW\n2DWINDOWS_W\nLINE\n2DWINDOWS_W\n($13 0 0) ($52 0 0)\nEND\n";

const std::vector<trlvtest::Definition> kDefinitions = {
    {"WIN", opening("120.00", "")},
    {"DOR", opening("80.00", "$11008 = 1\n")},
    {"CURVED", kCurvedWindow},
    {"FREE", trlvtest::freeLineObject("")},
};

// A wall from 0,0 to 600,0, 30 thick; the window picked on its lower line from 250 to 370
// (its jamb at x 250), the door on its upper one from 450 back to 370 (its jamb at x 450,
// turned half a turn), a free object at 0,100.
const std::string kPlaced =
    "TRLVWALLD\n0,0\n600,0\n\n"
    "TRLVOBJECT\nWIN\n200,-15\n250,-15\n\n"
    "TRLVOBJECT\nDOR\n400,15\n450,15\n\n"
    "TRLVOBJECT\nFREE\n0,100\n\n";
constexpr const char* kWindowPick = "250,0";
constexpr const char* kDoorPick = "450,0";
constexpr const char* kFreePick = "10,100";

// The start of an object's parameters line up to its dimensions point.
std::string dimensionsOf(const std::string& name, int type, const std::string& point) {
  return name + " Last insert parameters " + std::to_string(type) + " 1 (0,0,0) 2 " + point;
}

TEST(DimensionMoveScript, TheModeChoosesTheValuesAndTheInnerSideIsNegative) {
  struct Case {
    const char* mode;
    const char* sides;  // keyword answers at the distance prompts before the distance
    const char* window;
    const char* door;   // selected after: the same distance, its own width kept
  } cases[] = {
      {"Text", "", "(40,70,120)", "(40,5,80)"},
      {"", "", "(40,70,120)", "(40,5,80)"},
      {"Line", "", "(70,40,120)", "(5,40,80)"},
      {"All", "", "(40,40,120)", "(40,40,80)"},
      {"All", "In\n", "(-40,-40,120)", "(-40,-40,80)"},
      {"Line", "I\nOutside\n", "(70,40,120)", "(5,40,80)"},
      {"Line", "Inside\n", "(70,-40,120)", "(5,-40,80)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mode '") + c.mode + "' sides '" + c.sides + "'");
    const ScriptRun run =
        runObjects(kDefinitions, kPlaced + "TRLVMOVEDIM\n" + c.mode + "\n" + kWindowPick + "\n" +
                                     c.sides + "~20\n40\n" + kDoorPick + "\n" + kFreePick + "\n\n");
    expectContains(run.drawing, dimensionsOf("WIN", 11, c.window));
    expectContains(run.drawing, dimensionsOf("DOR", 11, c.door));
    // The free object among the further ones keeps its dimensions point.
    expectContains(run.drawing, dimensionsOf("FREE", 10, "(0,0,0)"));
  }
}

TEST(DimensionMoveScript, PromptsFollowTheSideAndTheFurtherSelectionEndsTheCommand) {
  const ScriptRun run = runObjects(
      kDefinitions, kPlaced + "TRLVMOVEDIM\nAll\n" + kWindowPick + "\nIn\nOutside\n35\n\n");
  expectContains(run.transcript,
                 "Command: TRLVMOVEDIM\n"
                 "Enter to move only the text or [All/Text/Line]:All\n"
                 "Select an opening:250,0\n"
                 "Specify distance from the outside line or [Inside]:In\n"
                 "Specify distance from the inside line or [Outside]:Outside\n"
                 "Specify distance from the outside line or [Inside]:35\n"
                 "Select openings to which apply the same distance or Enter to exit:\n"
                 "Select objects: \n");
  expectContains(run.drawing, dimensionsOf("WIN", 11, "(35,35,120)"));
  expectContains(run.drawing, dimensionsOf("DOR", 11, "(5,5,80)"));
}

// A point answered at the distance prompt gives its distance from the jig's base point: the
// middle of a straight opening, on the arc of a curved one.
TEST(DimensionMoveScript, ThePointAnsweredIsMeasuredFromTheOpeningsAxis) {
  struct Case {
    const char* what;
    std::string placed;
    const char* pick;
    const char* point;
    std::string expected;
  } cases[] = {
      {"the window's middle is 60 along the wall from its jamb", kPlaced, kWindowPick,
       "310,25", dimensionsOf("WIN", 11, "(40,70,120)")},
      {"the turned door's middle is 40 back from its jamb", kPlaced, kDoorPick, "410,-35",
       dimensionsOf("DOR", 11, "(50,5,80)")},
      // The arc about 200,0 of inside radius 85: its centre lies the whole radius away.
      {"the curved window's base is on its inside arc",
       "TRLVWALLD\n0,0\n100,0\nArc\nAngle\n200,0\n90\n\n"
       "TRLVOBJECT\nCURVED\n139.896,-60.104\n135,-70\n\n",
       "140,-65", "200,0", dimensionsOf("CURVED", 12, "(85,")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScriptRun run = runObjects(
        kDefinitions, c.placed + "TRLVMOVEDIM\nText\n" + c.pick + "\n" + c.point + "\n\n");
    expectContains(run.drawing, c.expected);
  }
}

TEST(DimensionMoveScript, ObjectsThatAreNoWallOpeningsAreRefusedAndAskedAgain) {
  // The wall's line, a miss, the free object, then the window.
  const ScriptRun run =
      runObjects(kDefinitions, kPlaced + "TRLVMOVEDIM\nText\n300,-15\n300,-200\n" + kFreePick +
                                   "\n" + kWindowPick + "\n25\n\n");
  expectContains(run.transcript,
                 "Select an opening:300,-15\n"
                 "The selected object is not an opening\n"
                 "Select an opening:300,-200\n"
                 "Select an opening:10,100\n"
                 "The selected opening is not of valid type\n"
                 "Select an opening:250,0\n"
                 "Specify distance from the outside line or [Inside]:25\n");
  expectContains(run.drawing, dimensionsOf("WIN", 11, "(25,70,120)"));
}

TEST(DimensionMoveScript, CancellingAnyPromptLeavesTheOpeningsAsTheyWere) {
  for (const char* answers : {"*cancel*\n", "Text\n*cancel*\n", "Text\n250,0\n*cancel*\n",
                              "Text\n250,0\nIn\n*cancel*\n", "Text\n\n"}) {
    SCOPED_TRACE(answers);
    const ScriptRun run = runObjects(kDefinitions, kPlaced + "TRLVMOVEDIM\n" + answers);
    expectContains(run.drawing, dimensionsOf("WIN", 11, "(70,70,120)"));
    expectLacks(run.transcript, "Select openings to which");
  }
}

// The drawing opened where the window's definition cannot be found.
TEST(DimensionMoveScript, AnOpeningWhoseDefinitionIsGoneIsReported) {
  const ScriptRun placed =
      runObjects({{"WIN", opening("120.00", "")}},
                 "TRLVWALLD\n0,0\n600,0\n\nTRLVOBJECT\nWIN\n200,-15\n250,-15\n\n");
  const ScriptRun moved = runObjects({{"DOR", opening("80.00", "$11008 = 1\n")}},
                                     "TRLVMOVEDIM\nAll\n250,0\n\n", false, placed.saved);
  expectContains(moved.transcript,
                 "Select an opening:250,0\n"
                 "I cannot find the object definition file :WIN\n"
                 "Command: \n");
  expectLacks(moved.transcript, "Specify distance");
  expectContains(moved.drawing, dimensionsOf("WIN", 11, "(70,70,120)"));
  EXPECT_EQ(count(moved.drawing, "INSERT "), 1);
}

}  // namespace
