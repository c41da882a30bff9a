// WHOLE as a user runs it through the shell, with a support folder of the test's own as the
// configuration folder: a rectangle 100 x 210 drawn beside a straight wall becomes an
// opening 100 wide in it, and the definition file of the run before is replaced.
#include <gtest/gtest.h>

#include "testing/host_fixture.h"
#include "testing/temp_folder.h"
#include "wall_plan_drawing.h"

namespace {

using trlv::test::PlanLine;

TEST(WallHoleScript, ARectangleProfileBecomesAnOpeningInThePickedWall) {
  trlvhost::test::TempFolder support;
  support.write("trlvDconfig.cfg", "");
  const std::string definition =
      support.write("$$TEMP$$__$$.TXT", "the definition of the run before, longer than the new one\n" +
                                            trlvhost::test::readFile(std::string(TRLV_TEST_DATA_DIR) + "/hole_rectangle.txt"));
  const std::vector<PlanLine> wall = {{0, 0, 1000, 0}, {0, 30, 1000, 30}};
  // The profile, with its lower left corner as the base point; the opening goes 400 along the
  // inner side picked at 400,0.
  const auto run = trlv::test::runOnPlan(
      wall, {}, "WHOLE\n50,500\n0,500\n> ok\n400,0\n400\n",
      "msp.add_lwpolyline([(0, 500), (100, 500), (100, 710), (0, 710)], close=True)\n",
      {"--support", support.path()});
  trlv::test::expectShown(run.transcript, "Select the profile:");
  trlv::test::expectShown(run.transcript, "Specify the insertion point of the opening:");
  trlv::test::expectShown(run.transcript, "[dialog 150 \"Insert object:$$TEMP$$__$$\"]");
  // The picker gives the closed polyline from its upper left corner, repeated at the end: the
  // reveal runs all round.
  trlvhost::test::expectMatchesGolden(trlvhost::test::readFile(definition),
                                      std::string(TRLV_TEST_DATA_DIR) + "/hole_rectangle_picked.txt");
  EXPECT_EQ(trlv::test::entitiesOf(run, "3DFACE ", false), (std::vector<std::string>{
                      "INSERT TRLVOPENINGS$0 (400,0,0)",
                      "LINE TRLV2DWALLS$0 (0,0,0) (400,0,0) Brick",
                      "LINE TRLV2DWALLS$0 (0,30,0) (400,30,0) Brick",
                      "LINE TRLV2DWALLS$0 (500,0,0) (1000,0,0) Brick",
                      "LINE TRLV2DWALLS$0 (500,30,0) (1000,30,0) Brick",
                  }));
}

}  // namespace
