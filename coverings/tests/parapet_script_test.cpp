// The parapets as a user makes them through the shell: typed by points and created, saved on
// their path lines and picked again, the saved drawing read back by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

// Runs the script on a new drawing and prints the saved drawing's parapets.
std::string runParapetScript(const std::string& script) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("parapets.dxf");
  const auto run = trlvhost::test::runShellScript(script, {"--save", saved});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return trlvhost::test::runEzdxfScript("coverings/tests/data/parapet_entities.py", {saved})
      .output;
}

TEST(ParapetScript, TypedPointsCreatedWithTheDefaultsAreOneInsertOfTwoSegments) {
  const std::string read =
      runParapetScript("TRLVPARAPET\n\n0,0\n500,0\n500,300\n\n> click 3\n");
  EXPECT_EQ(read,
            "INSERT PARAPETS (0,0,0) 3DPARAPETS z:0..100 layer:PARAPETS flags:0,0,0 "
            "seg0:0,0,100,100 seg0:0,0,100,100\n");
}

TEST(ParapetScript, ASavedParapetIsLinesOnLayer0AndComesBackWithItsHeights) {
  const std::string saved = "TRLVPARAPET\n\n0,0\n500,0\n\n> set 1036 30\n> click 1187\n";
  EXPECT_EQ(runParapetScript(saved), "LINE 0 path:0,0,30,100,0\n");
  EXPECT_EQ(runParapetScript(saved + "TRLVPARAPET\n100,0\n> click 3\n"),
            "INSERT PARAPETS (0,0,0) 3DPARAPETS z:0..100 layer:PARAPETS flags:0,0,0 "
            "seg0:0,0,30,100\n");
}

}  // namespace
