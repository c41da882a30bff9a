// The example scripts run through the shell with the full module; each one's transcript is
// compared with its golden file tests/data/<script name>.transcript.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rx/exit_status.h"
#include "support_manifest.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

namespace fs = std::filesystem;

// Walks examples/ once, running each .scr in the shell and checking exit status, error text and
// transcript, then audits a DXF saved from the empty script. The support folder's manifest is
// taken before the first script and again after the last, so a script that changes it fails the
// test.
TEST(ExampleScripts, RunToTheirGoldenTranscripts) {
  const fs::path examples = fs::path(TRLV_SOURCE_DIR) / "examples";
  const auto shipped = trlvtest::folderManifest(TRLV_SUPPORT_DIR);
  bool sawEmpty = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(examples)) {
    if (entry.path().extension() != ".scr") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    // A loop over a folder without scripts would pass with nothing checked; meeting empty.scr
    // shows that scripts were found.
    sawEmpty = sawEmpty || name == "empty";
    const auto run = trlvhost::test::runShell({{"--script", entry.path().string()}, "", {}});
    EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    trlvhost::test::expectMatchesGolden(
        run.out, std::string(TRLV_TEST_DATA_DIR) + "/" + name + ".transcript");
  }
  EXPECT_TRUE(sawEmpty) << "examples/empty.scr was not found in " << examples;
  EXPECT_EQ(trlvtest::folderManifest(TRLV_SUPPORT_DIR), shipped) << "the shipped support/ changed";
}

TEST(ExampleScripts, AnEmptyScriptSavesADxfThatOtherProgramsRead) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.path() + "/empty.dxf";
  const std::string script = std::string(TRLV_SOURCE_DIR) + "/examples/empty.scr";
  const auto run = trlvhost::test::runShell({{"--script", script, "--save", saved}, "", {}});
  // Stops here on failure, since the audit below needs the file that --save writes.
  ASSERT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  const trlvhost::test::AuditRun audit = trlvhost::test::auditDxf(saved);
  EXPECT_EQ(audit.status, 0) << audit.output;
}

}  // namespace
