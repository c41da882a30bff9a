// WALLBRK as a user runs it through the shell, on a drawing written by ezdxf
// (data/window_and_pillar.py): a straight wall with a window and a pillar across it, cut on the
// whole floor, and a pick of an object that is neither; the saved drawing is read back by ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "wall_script_run.h"

namespace {

using trlv::test::expectShown;
using trlv::test::readByEzdxf;

std::string sortedLines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

struct BreakRun {
  std::string transcript;
  std::string lines;  // the saved LINEs as ezdxf reads them, sorted
};

BreakRun runOnWrittenDrawing(const std::string& commands) {
  trlvhost::test::TempFolder folder;
  const std::string drawing = folder.file("wall.dxf");
  const std::string saved = folder.file("saved.dxf");
  const auto written =
      trlvhost::test::runEzdxfScript("walls/tests/data/window_and_pillar.py", {drawing});
  EXPECT_EQ(written.status, 0) << written.output;
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved, drawing});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out, sortedLines(readByEzdxf("wall_entities.py", saved))};
}

constexpr const char* kCutWall =
    "LINE NOTES (0,200,0) (100,200,0) -\n"
    "LINE TRLV2DWALLS$0 (0,0,0) (400,0,0) Brick 30\n"
    "LINE TRLV2DWALLS$0 (0,30,0) (400,30,0) Brick 30\n"
    "LINE TRLV2DWALLS$0 (500,0,0) (700,0,0) Brick 30\n"
    "LINE TRLV2DWALLS$0 (500,30,0) (700,30,0) Brick 30\n"
    "LINE TRLV2DWALLS$0 (760,0,0) (1000,0,0) Brick 30\n"
    "LINE TRLV2DWALLS$0 (760,30,0) (1000,30,0) Brick 30\n";

TEST(WallBreakScript, WholeFloorCutsAtTheWindowAndThePillarAndASecondRunChangesNothing) {
  for (const char* commands : {"TRLVWALLBRK\nWhole\n", "TRLVWALLBRK\nWhole\nTRLVWALLBRK\nW\n"}) {
    SCOPED_TRACE(commands);
    BreakRun run = runOnWrittenDrawing(commands);
    EXPECT_EQ(run.lines, kCutWall);
    expectShown(run.transcript, "Select an opening or an pilaster [Whole current floor]:");
  }
}

TEST(WallBreakScript, APickedObjectWithoutDataIsReportedAndTheQuestionComesBack) {
  BreakRun run = runOnWrittenDrawing("TRLVWALLBRK\n50,200\n450,15\n*cancel*\n");
  expectShown(run.transcript, "The selected object is neither an opening neither a pilaster");
  const std::string prompt = "Select an opening or an pilaster [Whole current floor]:";
  std::size_t asked = 0;
  for (std::size_t at = run.transcript.find(prompt); at != std::string::npos; at = run.transcript.find(prompt, at + 1)) ++asked;
  EXPECT_EQ(asked, 3u) << run.transcript;
  EXPECT_NE(run.lines.find("LINE TRLV2DWALLS$0 (0,0,0) (400,0,0) Brick 30\n"), std::string::npos)
      << "the window picked next is cut\n" << run.lines;
  EXPECT_NE(run.lines.find("LINE TRLV2DWALLS$0 (500,0,0) (1000,0,0) Brick 30\n"), std::string::npos)
      << "the pillar was not picked\n" << run.lines;
}

}  // namespace
