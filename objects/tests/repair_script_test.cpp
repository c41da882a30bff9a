// The repairs as a user meets them through the shell: a wall cut at a window and at a pillar,
// both erased with the host's ERASE, is whole again; the drawing is written and read back by
// ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

// Both wall sides cut at the window's jambs (x 400 and 500) and along the pillar's square
// (x 700 to 760); a plain LINE on another layer.
constexpr const char* kCutWall = R"(
import sys
import ezdxf
doc = ezdxf.new("R2000")
for app in ("TRLV5$_$DATITIPOMURO-", "TRLV5$_$PARAMETRI-", "TRLV5$_$TAG3DISTR-", "TRLV5$_$PILASTROSTR-"):
    doc.appids.new(app)
for name in ("TRLV2DWALLS$0", "TRLV2DOBJECTS$0", "NOTES"):
    doc.layers.add(name)
block = doc.blocks.new("OBJECT")
block.add_line((0, 0), (1, 0))
msp = doc.modelspace()
for y in (0, 30):
    for a, b in ((0, 400), (500, 700), (760, 1000)):
        line = msp.add_line((a, y, 0), (b, y, 0), dxfattribs={"layer": "TRLV2DWALLS$0"})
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

struct RepairRun {
  std::string transcript;
  std::string lines;  // the saved LINEs and ARCs as ezdxf reads them
};

RepairRun runOnCutWall(const std::string& commands) {
  trlvhost::test::TempFolder folder;
  const std::string drawing = folder.file("wall.dxf");
  const std::string saved = folder.file("saved.dxf");
  const auto written = trlvhost::test::runEzdxf(kCutWall, {drawing});
  EXPECT_EQ(written.status, 0) << written.output;
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved, drawing});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out,
          trlvhost::test::runEzdxfScript("walls/tests/data/wall_entities.py", {saved}).output};
}

TEST(RepairScript, AWindowAndAPillarErasedTogetherLeaveTheWallWhole) {
  RepairRun run = runOnCutWall("ERASE\n450.5,15\n700.5,-15\n\n");
  EXPECT_EQ(run.lines,
            "LINE NOTES (0,200,0) (100,200,0) -\n"
            "LINE TRLV2DWALLS$0 (0,30,0) (1000,30,0) Brick 30\n"
            "LINE TRLV2DWALLS$0 (0,0,0) (1000,0,0) Brick 30\n")
      << run.transcript;
}

TEST(RepairScript, AnErasedLineOfTheWallIsNoRepair) {
  RepairRun run = runOnCutWall("ERASE\n200,0\n\n");
  EXPECT_EQ(run.lines.find("(0,0,0) (400,0,0)"), std::string::npos) << run.lines;
  EXPECT_NE(run.lines.find("LINE TRLV2DWALLS$0 (500,0,0) (700,0,0) Brick 30\n"), std::string::npos)
      << run.lines;
}

}  // namespace
