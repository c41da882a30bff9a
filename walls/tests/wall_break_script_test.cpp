// WALLBRK as a user runs it through the shell, on a drawing written by ezdxf: a straight wall
// with a window and a pillar across it, cut on the whole floor, and a pick of an object that
// is neither; the saved drawing is read back by ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "wall_script_run.h"

namespace {

using trlv::test::expectShown;
using trlv::test::readByEzdxf;

// Both wall sides carry a wall type; the window's jambs lie at x 400 and 500, the pillar's
// square spans x 700-760 across the wall; a plain LINE on another layer lies at y 200.
constexpr const char* kWriteDrawing = R"(
import sys
doc = ezdxf.new("R2000")
for app in ("TRLV5$_$DATITIPOMURO-", "TRLV5$_$PARAMETRI-", "TRLV5$_$TAG3DISTR-", "TRLV5$_$PILASTROSTR-"):
    doc.appids.new(app)
for name in ("TRLV2DWALLS$0", "TRLV2DOBJECTS$0", "NOTES"):
    doc.layers.add(name)
block = doc.blocks.new("OBJECT")
block.add_line((0, 0), (1, 0))
msp = doc.modelspace()
for y in (0, 30):
    line = msp.add_line((0, y, 0), (1000, y, 0), dxfattribs={"layer": "TRLV2DWALLS$0"})
    line.set_xdata("TRLV5$_$DATITIPOMURO-", [(1000, "Brick 30")])
window = msp.add_blockref("OBJECT", (450, 15, 0), dxfattribs={"layer": "TRLV2DOBJECTS$0"})
window.set_xdata("TRLV5$_$PARAMETRI-", [(1000, "window"), (1070, 11)])
window.set_xdata("TRLV5$_$TAG3DISTR-", [
    (1070, 11), (1070, 1), (1040, 1.2), (1040, 1.2), (1040, 0.0), (1070, 0), (1040, 30.0), (1040, 1.2),
    (1011, (0, 0, 0)), (1011, (0, 0, 0)),
    (1002, "{"), (1011, (400, 0, 0)), (1011, (400, 30, 0)), (1002, "}"),
    (1002, "{"), (1011, (500, 0, 0)), (1011, (500, 30, 0)), (1002, "}")])
pillar = msp.add_blockref("OBJECT", (700, -15, 0), dxfattribs={"layer": "TRLV2DOBJECTS$0"})
pillar.set_xdata("TRLV5$_$PARAMETRI-", [(1000, "pillar"), (1070, 17)])
pillar.set_xdata("TRLV5$_$PILASTROSTR-", [(1011, p) for p in ((700, -15, 0), (760, -15, 0), (760, 45, 0), (700, 45, 0))])
msp.add_line((0, 200, 0), (100, 200, 0), dxfattribs={"layer": "NOTES"})
doc.saveas(sys.argv[1])
)";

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
  const auto written = trlvhost::test::runEzdxf(kWriteDrawing, {drawing});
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
