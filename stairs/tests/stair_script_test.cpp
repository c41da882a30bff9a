// The stair commands as a user drives them through the shell: a definition of two red sides
// and eleven riser lines turned into a stair, back into a definition, and into the same
// stair again; cancelled options that leave everything as it was. The saved drawing is read
// by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "stair_shell.h"

namespace trlv::test {
namespace {

ShellDrawing runStairScript(const std::string& commands) {
  return runStairShell(commands, "stairs/tests/data/stair_parts.py");
}

const char* const kCreate = "TRLVCREATESTAIR\n55,0\nALL\n\n";

// What the drawing holds once the stair of the definition is made.
const char* const kStair =
    "STAIR STAIRS (0,0,0) 0 values 38 treads, sides 11 1 1\n"
    "companions TRLV5$_$ISOLTRATT- TRLV7$_$DETCOMPSCALE- TRLV5$_$POLIGFALDA- TRLV7$_$INFOSCALEST3D-\n"
    "container flags 1\n"
    "  INSERT TRLVSTAIRS$0 (0,0,0)\n";

const char* const kTreadTops =
    "tread tops 27.2727 54.5455 81.8182 109.0909 136.3636 163.6364 190.9091 218.1818 245.4545 272.7273\n";

TEST(StairScript, ADefinitionBecomesOneStairWhoseTreadsRiseByTheRiser) {
  ShellDrawing run = runStairScript(flightDefinition() + kCreate + "> ok\n");
  EXPECT_EQ(run.drawing.rfind(kStair, 0), 0u) << "only the stair is left:\n" << run.drawing;
  expectContains(run.drawing, kTreadTops);
  expectContains(run.drawing, "  3DFACE 3DSTAIRS_RI 10\n");
  // The plan below the cut: inner treads, the last tread beyond the cut, the walking line
  // with its arrow, and the outlines with the first tread and the cut line.
  for (const char* plan : {"  LINE 2DSTAIRS 4\n", "  LINE 2DSTAIRS_CUT 3\n", "  LINE 2DSTAIRS_PL 4\n",
                           "  LINE 2DSTAIRS_AC 4\n"}) {
    expectContains(run.drawing, plan);
  }
  expectContains(run.transcript, "1160 edit \"11\" (disabled)");
  expectContains(run.transcript, "1157 edit \"27.2727272727273\" (disabled)");
}

TEST(StairScript, AStairBackToItsDefinitionAndToTheSameStairAgain) {
  ShellDrawing model = runStairScript(flightDefinition() + kCreate + "> ok\nTRLVSTAIRMODEL\n55,150\n");
  std::string expected = "LINE 0 7 (0,0,0) (110,0,0)\n";
  expectContains(model.drawing, expected);
  expectContains(model.drawing, "LINE 0 7 (0,300,0) (110,300,0)\n");
  expectContains(model.drawing, "LINE 0 1 (0,0,0) (0,300,0)\n");
  expectContains(model.drawing, "LINE 0 1 (110,0,0) (110,300,0)\n");
  EXPECT_EQ(model.drawing.find("STAIR "), std::string::npos) << model.drawing;
  ShellDrawing again = runStairScript(flightDefinition() + kCreate + "> ok\nTRLVSTAIRMODEL\n55,150\n" + kCreate + "> ok\n");
  EXPECT_EQ(again.drawing.rfind(kStair, 0), 0u) << again.drawing;
  expectContains(again.drawing, kTreadTops);
}

TEST(StairScript, CancelledOptionsLeaveTheDefinitionAndTheStair) {
  ShellDrawing definitionKept = runStairScript(flightDefinition() + kCreate + "> cancel\n");
  EXPECT_EQ(definitionKept.drawing.find("STAIR "), std::string::npos);
  EXPECT_NE(definitionKept.drawing.find("LINE SIDES 256 (0,0,0) (0,300,0)\n"), std::string::npos)
      << definitionKept.drawing;
  ShellDrawing stairKept = runStairScript(flightDefinition() + kCreate + "> ok\nTRLVEDITSTAIR\n55,150\n> set 1188 200\n> cancel\n");
  EXPECT_EQ(stairKept.drawing.rfind(kStair, 0), 0u) << stairKept.drawing;
}

TEST(StairScript, EditingAStairRegeneratesItWithTheNewOptions) {
  ShellDrawing run = runStairScript(flightDefinition() + kCreate +
                                "> ok\nTRLVEDITSTAIR\n55,150\n> check 1189\n> ok\n");
  EXPECT_EQ(run.drawing.rfind(kStair, 0), 0u) << run.drawing;
  EXPECT_EQ(run.drawing.find("3DSTAIRS_RI"), std::string::npos) << "only treads has no risers\n" << run.drawing;
  expectContains(run.transcript, "1160 edit \"11\" (disabled)");
}

}  // namespace
}  // namespace trlv::test
