// The repairs as a user meets them through the shell: a wall cut at a window and at a pillar,
// both erased with the host's ERASE, is whole again; the drawing is written
// (walls/tests/data/window_and_pillar.py) and read back by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

struct RepairRun {
  std::string transcript;
  std::string lines;  // the saved LINEs and ARCs as ezdxf reads them
};

RepairRun runOnCutWall(const std::string& commands) {
  trlvhost::test::TempFolder folder;
  const std::string drawing = folder.file("wall.dxf");
  const std::string saved = folder.file("saved.dxf");
  const auto written =
      trlvhost::test::runEzdxfScript("walls/tests/data/window_and_pillar.py", {drawing, "cut"});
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
