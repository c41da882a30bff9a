// STAIRDEF as a user drives it through the shell: a flight ended with Create becomes the
// stair at once, ended with Enter it stays a definition of red sides and yellow risers on
// layer "0"; snap, landings, Undo, arcs by centre with Reverse, and cancel. The saved
// drawing is read by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "stair_shell.h"

namespace trlv::test {
namespace {

ShellDrawing runDefinition(const std::string& commands) {
  return runStairShell(commands, "stairs/tests/data/stair_parts.py");
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(StairDefinitionScript, CreateMakesTheStairAtOnce) {
  ShellDrawing run = runDefinition("TRLVSTAIRDEF\n0,0\n300,0\nCreate\n> ok\n");
  EXPECT_EQ(run.drawing.rfind("STAIR STAIRS (0,55,0) 0 values 38 treads, sides 11 1 1\n", 0), 0u)
      << "the stair and no definition lines:\n" << run.drawing;
  EXPECT_EQ(count(run.drawing, "\nLINE "), 0) << run.drawing;
  expectContains(run.transcript, "[Create/Width/Tread/Alignment/snap oN/Landing/Undo]From point:0,0\n"
                                 "[Create/Width/Tread/Alignment/Arc/snap oN/Landing/Undo]To point:300,0\n");
}

TEST(StairDefinitionScript, TheStairMadeTakesAHandrailAlongItsSide) {
  ShellDrawing run = runStairShell("TRLVSTAIRDEF\n0,0\n300,0\nCreate\n> ok\nTRLVHANDRAIL\n> ok\n150,53\n\n",
                                   "stairs/tests/data/handrail_parts.py");
  // One INSERT on the floor layer of STAIRS, its faces climbing with the flight from the
  // first tread's top to the height above the last.
  expectContains(run.drawing, "HANDRAIL TRLVSTAIRS$0 (0,55,0) layers 3DSTAIRS_HR faces 89\nx 0 300\n"
                              "z 27.2727 362.7273\n");
  EXPECT_EQ(count(run.drawing, "HANDRAIL "), 1) << run.drawing;
}

TEST(StairDefinitionScript, EnterLeavesTheDefinition) {
  ShellDrawing run = runDefinition("TRLVSTAIRDEF\n0,0\n300,0\n\n");
  EXPECT_EQ(run.drawing.find("STAIR "), std::string::npos) << run.drawing;
  expectContains(run.drawing, "LINE 0 1 (0,-55,0) (300,-55,0)\nLINE 0 1 (0,55,0) (300,55,0)\n");
  EXPECT_EQ(count(run.drawing, "LINE 0 2 "), 11) << run.drawing;
  expectContains(run.drawing, "LINE 0 2 (0,-55,0) (0,55,0)\n");
  expectContains(run.drawing, "LINE 0 2 (300,55,0) (300,-55,0)\n");
}

// The landing a path ends on is the stair's last tread in 3D, as its sides are in plan: a
// flight of ten treads of 30 to x 300 and the landing to x 400, eleven tread tops 25 apart.
TEST(StairDefinitionScript, AStairEndingOnALandingHasTheLandingIn3D) {
  ShellDrawing run = runDefinition("TRLVSTAIRDEF\n0,0\n300,0\nLanding\n400,0\nCreate\n> ok\n");
  expectContains(run.drawing, "tread tops 25 50 75 100 125 150 175 200 225 250 275\n");
}

TEST(StairDefinitionScript, KeywordsShapeThePieces) {
  struct Case {
    const char* name;
    const char* script;
    const char* drawn;  // in the saved drawing
    int risers;
  } cases[] = {
      {"snap with tread 30 turns 100 into 90", "0,0\nN\n100,0\n\n", "LINE 0 1 (0,-55,0) (90,-55,0)\n", 4},
      // The flight's start line and three risers, and the line closing the path's landing.
      {"a landing has no riser lines but the path's end", "0,0\n90,0\nLanding\n190,0\n\n",
       "LINE 0 2 (190,-55,0) (190,55,0)\n", 5},
      {"Undo takes the last piece back", "0,0\n90,0\n200,0\nUndo\n\n", "LINE 0 1 (0,55,0) (90,55,0)\n", 4},
      {"left alignment keeps side 2 on the path", "0,0\nAlignment\nLeft\n90,0\n\n",
       "LINE 0 1 (0,-110,0) (90,-110,0)\n", 4},
      {"a new width and tread", "0,0\nWidth\n100\nTread\n45\n90,0\n\n", "LINE 0 1 (0,50,0) (90,50,0)\n", 3},
      {"an arc by centre turned clockwise with Reverse", "0,0\n100,0\nArc\nCenter\n100,-100\nReverse\n90\n\n",
       "ARC 0 1\n", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellDrawing run = runDefinition(std::string("TRLVSTAIRDEF\n") + c.script);
    expectContains(run.drawing, c.drawn);
    EXPECT_EQ(count(run.drawing, "LINE 0 2 "), c.risers) << run.drawing;
  }
}

TEST(StairDefinitionScript, PromptsOfTheValuesAndOfArcMode) {
  ShellDrawing run = runDefinition("TRLVSTAIRDEF\n0,0\nWidth\n*cancel*\nAlignment\nRight\n100,0\nArc\n"
                                    "Center\n100,-100\nReverse\n90\n\n");
  expectContains(run.transcript, "\nNew value for stair width<110.00>:*Cancel*\n");
  expectContains(run.transcript, "\nAlignment point[Left/Center/Right]<Center>:Right\n");
  expectContains(run.transcript, "[Width/Tread/Alignment/Reverse/snap oN/Landing/Center/Undo]"
                                 "Specify second point of arc:Center\n");
  expectContains(run.transcript, "[Width/Tread/Alignment/Reverse/snap oN/Landing/3point/Undo]"
                                 "Specify center point of arc:100,-100\n");
  expectContains(run.transcript, "[Width/Tread/Alignment/Reverse/snap oN/Landing/3point/Undo]Angle:Reverse\n");
}

TEST(StairDefinitionScript, CancelInStraightModeDrawsNothing) {
  for (const char* script : {"0,0\n100,0\n*cancel*\n", "*cancel*\n", "0,0\n\n"}) {
    SCOPED_TRACE(script);
    ShellDrawing run = runDefinition(std::string("TRLVSTAIRDEF\n") + script);
    EXPECT_EQ(run.drawing, "") << run.drawing;
  }
}

// A flight may have at most a thousand riser lines: a farther end point is refused with the
// count it asked for and asked again, and the flight drawn up to the bound keeps them all.
TEST(StairDefinitionScript, AFlightOfTooManyRisersIsRefused) {
  ShellDrawing run = runDefinition("TRLVSTAIRDEF\n0,0\n1e9,0\n30030,0\n30000,0\n\n");
  expectContains(run.transcript, "To point:1e9,0\n33333333:Too much number of risers.");
  expectContains(run.transcript, "To point:30030,0\n1001:Too much number of risers.");
  expectContains(run.drawing, "LINE 0 1 (0,-55,0) (30000,-55,0)\n");
  EXPECT_EQ(count(run.drawing, "LINE 0 2 "), 1001) << "the start line and a thousand risers";
}

}  // namespace
}  // namespace trlv::test
