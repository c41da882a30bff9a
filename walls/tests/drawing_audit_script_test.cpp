// TRVAUDIT as a user runs it through the shell: the checks chosen in its dialog, the report,
// and the wall lines and arcs of floor 300 read back by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "wall_script_run.h"

namespace {

using trlv::test::expectShown;
using trlv::test::ScriptRun;

// Each test draws the same floor by shell commands, runs TRLVAUDIT with scripted dialog answers
// and checks the transcript and the entities read back afterwards. The floor holds a line at z 0
// on a layer of floor 300, two overlapping lines, a line on its own and two overlapping arcs. The
// elevation check therefore has one thing to fix and the overlap check two.
constexpr const char* kFloor300 = "-LAYER\nNew\nTRLV2DWALLS$300\nSet\nTRLV2DWALLS$300\n\n"
                                  "LINE\n0,0,0\n50,0,0\n\n"
                                  "LINE\n1000,100,300\n1400,100,300\n\nLINE\n1200,100,300\n1800,100,300\n\n"
                                  "LINE\n0,200,300\n500,200,300\n\n"
                                  "ARC\nC\n0,500,300\n100,500,300\n0,600,300\nARC\nC\n0,500,300\n@100<45\n-100,600,300\n";

TEST(DrawingAuditScript, WallsGoToTheirFloorAndOverlapsMerge) {
  ScriptRun run = trlv::test::runWallScript(std::string(kFloor300) + "TRLVAUDIT\n> ok\n", "wall_entities.py");
  // The lines from x 1000 to 1400 and 1200 to 1800 become one from 1000 to 1800, and the arcs of 0
  // to 90 and 45 to 135 degrees become one of 0 to 135.
  EXPECT_EQ(run.drawing,
            "LINE TRLV2DWALLS$300 (0,0,300) (50,0,300) -\n"
            "LINE TRLV2DWALLS$300 (1000,100,300) (1800,100,300) -\n"
            "LINE TRLV2DWALLS$300 (0,200,300) (500,200,300) -\n"
            "ARC TRLV2DWALLS$300 (0,500,300) 100 0 135 -\n");
  expectShown(run.transcript, "\nFixed 1 wall lines/arcs not on the correct elevation\n"
                              "Fixed 2 overlapping wall lines/arcs");
  expectShown(run.transcript, "Auditing overlapping of wall arcs\n");
}

TEST(DrawingAuditScript, NoCheckChosenFindsNoError) {
  ScriptRun run = trlv::test::runWallScript(
      std::string(kFloor300) + "TRLVAUDIT\n> uncheck 1007\n> uncheck 1008\n> uncheck 1009\n> uncheck 1011\n"
                               "> uncheck 1012\n> ok\nTRLVAUDIT\n> cancel\n",
      "wall_entities.py");
  expectShown(run.transcript, "[dialog 213 ended: OK]\nThe drawing is free of error\n");
  // The line keeps z 0 on the layer of floor 300, so the message above speaks only for the checks
  // left ticked.
  EXPECT_NE(run.drawing.find("LINE TRLV2DWALLS$300 (0,0,0) (50,0,0) -\n"), std::string::npos) << run.drawing;
}

TEST(DrawingAuditScript, ABreakInTheWallChecksEndsTheCommandWithoutReport) {
  ScriptRun run = trlv::test::runWallScript(std::string(kFloor300) + "TRLVAUDIT\n> ok\n*break*\n", "wall_entities.py");
  EXPECT_EQ(run.transcript.find("Fixed"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.transcript.find("free of error"), std::string::npos) << run.transcript;
  // The first of the two overlapping lines still ends at 1400; a merge would have taken it to
  // 1800.
  EXPECT_NE(run.drawing.find("LINE TRLV2DWALLS$300 (1000,100,300) (1400,100,300) -\n"), std::string::npos)
      << "no overlap merged\n" << run.drawing;
}

}  // namespace
