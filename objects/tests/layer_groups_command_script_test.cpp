// GGROUP through the shell: the layer group lists stored by the dialog and the objects
// rebuilt with them only after "&Regen", read back by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "object_script_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::expectContains;
using trlvtest::expectLacks;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

// The object has one line on 2DCONTOUR and one on 3DBOX, so each test can see which of them a
// rebuild leaves out.
const char* const kPlaced = "TRLVOBJECT\nTWO\n0,0\n\n";
// Adds 2DCONTOUR to the list 1034 and leaves the dialog open, so the text that follows must begin
// with the line that closes it.
const char* const kNoPlanGroup = "TRLVGGROUP\n> set 102 2DCONTOUR\n> click 5\n";

// The second TRLVGGROUP in each run changes nothing; it is opened only so that its listing shows
// what the first one stored. OK differs from Regen in the drawing alone, and from Cancel in the
// stored list alone.
TEST(LayerGroupsCommandScript, ObjectsAreRebuiltOnlyAfterRegen) {
  struct Case {
    const char* name;
    const char* closing;
    bool rebuilt;
  } cases[] = {{"Regen", "> click 1085\n", true},
               {"OK", "> ok\n", false},
               {"Cancel", "> cancel\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runObjects({{"TWO", trlvtest::kPlanAnd3DLines}},
                               std::string(kPlaced) + kNoPlanGroup + c.closing +
                                   "TRLVGGROUP\n> cancel\n");
    // The leading spaces select lines inside the object's block. After Regen the 2DCONTOUR line is
    // gone, while the 3DBOX line, which no pattern in the list matches, must stay in all three
    // cases.
    EXPECT_EQ(count(run.drawing, "  LINE 2DCONTOUR"), c.rebuilt ? 0 : 1) << run.drawing;
    EXPECT_EQ(count(run.drawing, "  LINE 3DBOX"), 1) << run.drawing;
    // The lists are stored by OK and Regen, not by Cancel.
    const std::string second = run.transcript.substr(run.transcript.rfind("[dialog 134 \""));
    // The std::string makes this a comparison of the text; two plain pointers would compare
    // addresses.
    if (c.closing == std::string("> cancel\n")) {
      expectContains(second, "1034 list (0 rows)");
    } else {
      expectContains(second, "1034 list (1 rows)\n      0 \"2DCONTOUR\"");
    }
  }
}

TEST(LayerGroupsCommandScript, RepeatedPatternsAreStoredOnce) {
  ScriptRun run = runObjects({}, "TRLVGGROUP\n> set 101 3D*\n> click 3\n> set 101 3D*\n"
                                 "> click 3\n> ok\nTRLVGGROUP\n> cancel\n");
  // The second click is followed directly by ok, so the repeated pattern is dropped without a
  // message.
  expectContains(run.transcript, "> click 3\n> ok\n");
  // Searching from the end finds the last opening of the dialog, which shows the stored lists and
  // not those being edited.
  const std::string second = run.transcript.substr(run.transcript.rfind("[dialog 134 \""));
  expectContains(second, "1033 list (2 rows)\n      0 \"*\"\n      1 \"3D*\"\n");
}

// 199 and 200 stand on either side of the limit: the 3DBOX line survives the rebuild at 199 and is
// missing at 200.
TEST(LayerGroupsCommandScript, AtLargePlotScalesThe3DGroupsAreHeldBackWhileRebuilding) {
  for (const int scale : {199, 200}) {
    SCOPED_TRACE(scale);
    // The scale is set after the object is placed, so only the rebuild by button 1085 can take the
    // 3D line away.
    ScriptRun run = runObjects({{"TWO", trlvtest::kPlanAnd3DLines}},
                               std::string(kPlaced) + "(trlvsetvar \"SFATSCALA\" " +
                                   std::to_string(scale) + ")\nTRLVGGROUP\n> click 1085\n"
                                   "TRLVGGROUP\n> cancel\n");
    EXPECT_EQ(count(run.drawing, "  LINE 3DBOX"), scale >= 200 ? 0 : 1) << run.drawing;
    EXPECT_EQ(count(run.drawing, "  LINE 2DCONTOUR"), 1) << run.drawing;
    // The entry is taken out again afterwards.
    const std::string second = run.transcript.substr(run.transcript.rfind("[dialog 134 \""));
    expectContains(second, "1034 list (0 rows)");
    expectLacks(second, "\"3D*\"");
  }
}

}  // namespace
