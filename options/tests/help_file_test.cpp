// The help command: the viewer opened on the help file found in the support folders, and the
// message when none of them holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/floors/tests/floor_shell_fixture.h"
#include "options/sheet/help_file.h"
#include "platform/support_path.h"
#include "testing/editor_input.h"
#include "transcript.h"

namespace trlv::test {
namespace {

namespace fs = std::filesystem;

class HelpFileScript : public FloorShellTest {};

TEST_F(HelpFileScript, TheViewerOpensTheHelpFileOfASupportFolderWithABlankInItsPath) {
  saveDrawing();
  const fs::path support = fs::path(folder.path()) / "my help";
  fs::create_directories(support / "tralvo.chm");
  trlvhost::test::TempFolder pages;
  fs::copy_file(pages.write("index.html", "<html></html>"), support / "tralvo.chm" / "index.html");
  auto run = trlvhost::test::runShellScript("TRLVHELP\n", {drawing, "--support", support.string()});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  const std::string page = (support / "tralvo.chm" / "index.html").string();
  EXPECT_NE(run.out.find("\nHelp: " + page + "\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("not found"), std::string::npos) << run.out;
}

// The shipped support folder holds the help file, so the run without it takes a support
// folder of its own that lacks it.
TEST_F(HelpFileScript, WithoutTheHelpFileTheCommandSaysSoAndStartsNothing) {
  trlvhost::test::TempFolder installed;
  trlvhost::setInstalledSupportFolder(installed.path());
  trlvhost::clearAddedSupportFolders();
  trlvhost::transcript().clear();
  showHelpFile();
  trlvhost::setInstalledSupportFolder("");
  const std::string out = trlvtest::transcriptText();
  EXPECT_NE(out.find("Help file not found (Tralvo.chm)"), std::string::npos) << out;
  EXPECT_EQ(out.find("Help: "), std::string::npos) << out;
  EXPECT_EQ(out.find("ERROR:"), std::string::npos) << out;
}

}  // namespace
}  // namespace trlv::test
