// SCALEF's objects step through the shell: every parametric object rebuilt at the new plot
// scale, without its 3D layer groups from 1:200, the entry that holds them back taken out
// again unless the user had put it there, and the break key stopping the rebuilding.
#include <gtest/gtest.h>

#include <string>

#include "object_script_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::expectContains;
using trlvtest::expectLacks;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

const char* const kTwoPlaced = "TRLVOBJECT\nTWO\n0,0\n\nTRLVOBJECT\nTWO\n100,0\n\n";

// SCALEF adding the scale, which becomes current, with the objects step ticked.
std::string scaleWithObjects(int scale) {
  return "TRLVSCALEF\n> set 1046 " + std::to_string(scale) + "\n> click 5\n> check 1045\n> ok\n";
}

// The groups not generated as the layer group dialog shows them last.
std::string lastGroupsShown(const std::string& transcript) {
  return transcript.substr(transcript.rfind("[dialog 134 \""));
}

TEST(ScaleObjectsScript, FromScale200TheObjectsAreRebuiltWithout3DParts) {
  struct Case {
    int scale;
    int boxes;  // 3D lines after the rebuilding
  } cases[] = {{199, 2}, {200, 0}, {500, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    ScriptRun run = runObjects({{"TWO", trlvtest::kPlanAnd3DLines}}, std::string(kTwoPlaced) +
                                                          scaleWithObjects(c.scale) +
                                                          "TRLVGGROUP\n> cancel\n");
    EXPECT_EQ(count(run.drawing, "  LINE 3DBOX"), c.boxes) << run.drawing;
    EXPECT_EQ(count(run.drawing, "  LINE 2DCONTOUR"), 2) << run.drawing;
    const std::string groups = lastGroupsShown(run.transcript);
    expectContains(groups, "1034 list (0 rows)");
  }
}

TEST(ScaleObjectsScript, AHeldBackEntryOfTheUserStays) {
  ScriptRun run = runObjects({{"TWO", trlvtest::kPlanAnd3DLines}},
                             std::string(kTwoPlaced) +
                                 "TRLVGGROUP\n> set 102 3d*\n> click 5\n> ok\n" +
                                 scaleWithObjects(200) + "TRLVGGROUP\n> cancel\n");
  expectContains(lastGroupsShown(run.transcript), "1034 list (1 rows)\n      0 \"3d*\"\n");
}

TEST(ScaleObjectsScript, TheBreakKeyStopsTheRebuildingAndTheEntryIsStillTakenOut) {
  ScriptRun run = runObjects({{"TWO", trlvtest::kPlanAnd3DLines}}, std::string(kTwoPlaced) +
                                                        scaleWithObjects(200) +
                                                        "*break*\nTRLVGGROUP\n> cancel\n");
  EXPECT_EQ(count(run.drawing, "  LINE 3DBOX"), 2) << "nothing was rebuilt\n" << run.drawing;
  const std::string groups = lastGroupsShown(run.transcript);
  expectContains(groups, "1034 list (0 rows)");
  expectLacks(groups, "\"3D*\"");
}

}  // namespace
