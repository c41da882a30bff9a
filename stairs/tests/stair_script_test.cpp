// The stair commands as a user drives them through the shell: a definition of two red sides
// and eleven riser lines turned into a stair, back into a definition, and into the same
// stair again; cancelled options that leave everything as it was. The saved drawing is read
// by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

struct StairRun {
  std::string transcript;
  std::string drawing;  // what stair_parts.py printed
};

StairRun runStairScript(const std::string& commands) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("stair.dxf");
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out, trlvhost::test::runEzdxfScript("stairs/tests/data/stair_parts.py", {saved}).output};
}

// Two sides on a layer of colour 1, 110 apart, and eleven riser lines 30 apart on layer 0.
std::string definition() {
  std::string s = "-LAYER\nMake\nSIDES\nColor\n1\nSIDES\n\nLINE\n0,0\n0,300\n\nLINE\n110,0\n110,300\n\n"
                  "-LAYER\nSet\n0\n\n";
  for (int i = 0; i < 11; ++i) s += "LINE\n0," + std::to_string(30 * i) + "\n110," + std::to_string(30 * i) + "\n\n";
  return s;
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

void expectContains(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << part << "\n--- in:\n" << text;
}

TEST(StairScript, ADefinitionBecomesOneStairWhoseTreadsRiseByTheRiser) {
  StairRun run = runStairScript(definition() + kCreate + "> ok\n");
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
  StairRun model = runStairScript(definition() + kCreate + "> ok\nTRLVSTAIRMODEL\n55,150\n");
  std::string expected = "LINE 0 7 (0,0,0) (110,0,0)\n";
  expectContains(model.drawing, expected);
  expectContains(model.drawing, "LINE 0 7 (0,300,0) (110,300,0)\n");
  expectContains(model.drawing, "LINE 0 1 (0,0,0) (0,300,0)\n");
  expectContains(model.drawing, "LINE 0 1 (110,0,0) (110,300,0)\n");
  EXPECT_EQ(model.drawing.find("STAIR "), std::string::npos) << model.drawing;
  StairRun again = runStairScript(definition() + kCreate + "> ok\nTRLVSTAIRMODEL\n55,150\n" + kCreate + "> ok\n");
  EXPECT_EQ(again.drawing.rfind(kStair, 0), 0u) << again.drawing;
  expectContains(again.drawing, kTreadTops);
}

TEST(StairScript, CancelledOptionsLeaveTheDefinitionAndTheStair) {
  StairRun definitionKept = runStairScript(definition() + kCreate + "> cancel\n");
  EXPECT_EQ(definitionKept.drawing.find("STAIR "), std::string::npos);
  EXPECT_NE(definitionKept.drawing.find("LINE SIDES 256 (0,0,0) (0,300,0)\n"), std::string::npos)
      << definitionKept.drawing;
  StairRun stairKept = runStairScript(definition() + kCreate + "> ok\nTRLVEDITSTAIR\n55,150\n> set 1188 200\n> cancel\n");
  EXPECT_EQ(stairKept.drawing.rfind(kStair, 0), 0u) << stairKept.drawing;
}

TEST(StairScript, EditingAStairRegeneratesItWithTheNewOptions) {
  StairRun run = runStairScript(definition() + kCreate +
                                "> ok\nTRLVEDITSTAIR\n55,150\n> check 1189\n> ok\n");
  EXPECT_EQ(run.drawing.rfind(kStair, 0), 0u) << run.drawing;
  EXPECT_EQ(run.drawing.find("3DSTAIRS_RI"), std::string::npos) << "only treads has no risers\n" << run.drawing;
  expectContains(run.transcript, "1160 edit \"11\" (disabled)");
}

}  // namespace
