// The rectangle walls, the wall layer list and the triangle aids as a user drives them through
// the shell at floor 300, with the saved drawing read by ezdxf line by line.
#include <gtest/gtest.h>

#include <string>

#include "wall_script_run.h"

namespace {

using trlv::test::expectShown;

using trlv::test::ScriptRun;

// The floor is set before the commands run, which is why the expected layers end in $300.
ScriptRun runAtFloor300(const std::string& commands) {
  return trlv::test::runWallScript("TRLVSETVAR\nSQPAV\n300\n" + commands, "wall_lines.py");
}

TEST(WallCommandsScript, RectanglesByDiagonalAndByBaseAreNumberedInTurn) {
  // The first command draws by a diagonal. The second draws one rectangle on the base 0,0 to 10,0
  // with thickness 20, then one by the diagonal 50,50 to 60,70. The blank lines end the commands.
  ScriptRun run = runAtFloor300(
      "TRLVRECTANGL\n0,0\n4,3\n\n"
      "TRLVRWALL\n0,0\nThickness\n20\n10,0\n50,50\n60,70\n\n"
      "(trlvgetvar \"SETRECT_INCREMENT\")\n");
  // The last column is the rectangle's number, which runs on from one command to the next: 0, then
  // 1 and 2. The rectangle on a base lies at z 0, the two by diagonal at z 300.
  EXPECT_EQ(run.drawing,
            "TRLV2DWALLS$300 (0,0,300) (0,3,300) 256 Generic wall 0\n"
            "TRLV2DWALLS$300 (0,3,300) (4,3,300) 256 Generic wall 0\n"
            "TRLV2DWALLS$300 (4,3,300) (4,0,300) 256 Generic wall 0\n"
            "TRLV2DWALLS$300 (4,0,300) (0,0,300) 256 Generic wall 0\n"
            "TRLV2DWALLS$300 (0,0,0) (10,0,0) 256 Generic wall 1\n"
            "TRLV2DWALLS$300 (10,0,0) (10,20,0) 256 Generic wall 1\n"
            "TRLV2DWALLS$300 (10,20,0) (0,20,0) 256 Generic wall 1\n"
            "TRLV2DWALLS$300 (0,20,0) (0,0,0) 256 Generic wall 1\n"
            "TRLV2DWALLS$300 (50,50,300) (50,70,300) 256 Generic wall 2\n"
            "TRLV2DWALLS$300 (50,70,300) (60,70,300) 256 Generic wall 2\n"
            "TRLV2DWALLS$300 (60,70,300) (60,50,300) 256 Generic wall 2\n"
            "TRLV2DWALLS$300 (60,50,300) (50,50,300) 256 Generic wall 2\n");
  expectShown(run.transcript, "Enter the thickness of the rectangle wall <30");
  // Three rectangles took the numbers 0 to 2, so the variable now holds the next one, 3.
  expectShown(run.transcript, "\n3.0");
}

TEST(WallCommandsScript, ARectangleWithASideOfNoLengthIsRefusedAndNotCounted) {
  // Four refusals: a diagonal without length, one without width (5,5 to 5,9), a base with
  // thickness 0, and the diagonal at 7,7 in the other command. Just 0,0 to 4,3 is drawn.
  ScriptRun run = runAtFloor300(
      "TRLVRWALL\n5,5\n5,5\n5,5\n5,9\n0,0\nThickness\n0\n10,0\n0,0\n4,3\n\n"
      "TRLVRECTANGL\n7,7\n7,7\n\n");
  const std::string refused = "\nThe base of the rectangle has no length";
  std::size_t count = 0;
  for (std::size_t at = run.transcript.find(refused); at != std::string::npos;
       at = run.transcript.find(refused, at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 4u) << run.transcript;
  // The rectangle has number 0 although three attempts came before it, so a refusal uses up no
  // number.
  EXPECT_EQ(run.drawing,
            "TRLV2DWALLS$300 (0,0,300) (0,3,300) 256 Generic wall 0\n"
            "TRLV2DWALLS$300 (0,3,300) (4,3,300) 256 Generic wall 0\n"
            "TRLV2DWALLS$300 (4,3,300) (4,0,300) 256 Generic wall 0\n"
            "TRLV2DWALLS$300 (4,0,300) (0,0,300) 256 Generic wall 0\n");
}

TEST(WallCommandsScript, TheWallLayerListIsEditedInItsDialog) {
  // The lines starting with ">" drive the dialogs. The layer added in the first command is then
  // picked in the chooser that the Layer option of the second opens.
  ScriptRun run = runAtFloor300(
      "TRLVLWALL\n> set 1036 2DSTONE\n> click 1035\n> ok\n"
      "TRLVRWALL\nLayer\n> select 1452 2DSTONE\n0,0\n1,1\n\n");
  expectShown(run.transcript, "[dialog 176 \"Layers for walls\"]");
  expectShown(run.transcript, "      0 \"2DSTONE\"\n");
  // The text up to the first blank is the layer of the first line read back.
  EXPECT_EQ(run.drawing.substr(0, run.drawing.find(' ')), "TRLV2DSTONE$300") << run.drawing;
}

TEST(WallCommandsScript, TrianglesFromTheLengthsOfTheirSides) {
  // Both triangles have sides 3, 4 and 5. The first stands on the drawn line of length 3, and the
  // point -1,-1 puts its corner on the left, at -4,0. In the second, sides 1 and 1 cannot span the
  // base of 3, so both lengths are asked again; 20,5 then chooses the upper corner, 20,4.
  ScriptRun run = runAtFloor300(
      "LINE\n0,0,300\n0,3,300\n\n"
      "TRLVTRIANG1\n\n0,0.5\n4\n5\n-1,-1\n"
      "TRLVTRIANG2\nbad?name\nAIDS\n20,0\n23,0\n1\n1\n4\n5\n20,5\n");
  expectShown(run.transcript, "Specify layer name for the new lines <TRLV2DWALLS$300>:\n");
  expectShown(run.transcript, "\nInvalid layer name");
  expectShown(run.transcript,
              "Specify the length of the second side to draw:1\nThe intersection point does not exist\n"
              "Specify the length of the first side to draw:4\n");
  // The first command adds one side to the existing line, the second adds two sides.
  EXPECT_EQ(run.drawing,
            "0 (0,0,300) (0,3,300) 256 - -\n"
            "TRLV2DWALLS$300 (0,0,300) (-4,0,300) 256 - -\n"
            "TRLVAIDS$300 (20,0,0) (20,4,0) 256 - -\n"
            "TRLVAIDS$300 (23,0,0) (20,4,0) 256 - -\n");
}

}  // namespace
