// The shell as a program: exit statuses, what goes to standard output and to standard error.
#include <gtest/gtest.h>

#include <filesystem>

#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::runShell;
using trlvhost::test::runShellScript;
using trlvhost::test::ShellCall;
using trlvhost::test::TempFolder;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ShellRun, HelpGoesToStandardOutput) {
  const auto run = runShell({{"--help"}, "", {}});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk);
  EXPECT_TRUE(contains(run.out, "Usage: tralvo [options] [DRAWING]"));
  EXPECT_EQ(run.err, "");
}

TEST(ShellRun, WrongCommandLinesExitWithUsageStatus) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {"unknown option",
       {"--frobnicate"},
       "tralvo: unknown option '--frobnicate'\nTry 'tralvo --help'.\n"},
      {"unknown module", {"--module", "acad"}, "tralvo: unknown module 'acad'"},
      {"support folder missing",
       {"--support", "/nonexistent/trlv"},
       "tralvo: --support: no such folder: /nonexistent/trlv"},
      {"config is a file", {"--module", "none", "--config", TRLV_SHELL}, "is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runShell({c.args, "", {}});
    EXPECT_EQ(run.exitStatus, trlvhost::kExitUsage);
    EXPECT_TRUE(contains(run.err, c.error)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(ShellRun, EachModuleRunsAnEmptyScript) {
  for (const char* module : {"trlv2013", "trlv2010", "trlvlt2013", "trlvlt2010", "none"}) {
    SCOPED_TRACE(module);
    const auto run = runShellScript("", {"--module", module});
    EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
  }
}

TEST(ShellRun, NoScriptIsAnEmptySession) {
  const auto run = runShell({{"--module", "none"}, "", {}});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST(ShellRun, FolderOptionsNamingFoldersAreAccepted) {
  TempFolder folder;
  const auto run = runShell(
      {{"--support", folder.path(), "--support", ".", "--config", folder.path() + "/new"}, "", {}});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
}

TEST(ShellRun, AScriptFromAFileOrStandardInputRunsThroughTheEditor) {
  const char* script = "SETVAR\r\nPICKBOX\n4\n\n; a comment";
  const char* transcript = "Command: SETVAR\nEnter variable name: PICKBOX\n"
                           "Enter new value for PICKBOX <3>: 4\nCommand: \n";
  const auto fromFile = runShellScript(script, {"--module", "none"});
  EXPECT_EQ(fromFile.exitStatus, trlvhost::kExitOk) << fromFile.err;
  EXPECT_EQ(fromFile.out, transcript);
  const auto fromInput = runShell({{"--module", "none", "--script", "-"}, script, {}});
  EXPECT_EQ(fromInput.exitStatus, trlvhost::kExitOk) << fromInput.err;
  EXPECT_EQ(fromInput.out, transcript);
}

TEST(ShellRun, AScriptEndingInsideACommandCancelsItAndFails) {
  const auto run = runShellScript("SETVAR\nPICKBOX\n", {"--module", "none"});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
  EXPECT_NE(run.err.find("SETVAR"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("cancelled"), std::string::npos) << run.out;
}

TEST(ShellRun, TheEditorSessionGivesItsTranscript) {
  const std::string data = std::string(TRLV_SOURCE_DIR) + "/host/ed/tests/data/editor_session";
  const auto run = runShell({{"--module", "none", "--script", data + ".scr"}, "", {}});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  trlvhost::test::expectMatchesGolden(run.out, data + ".transcript");
}

TEST(ShellRun, AFailedStepGivesFailureAndSkipsTheSave) {
  TempFolder folder;
  const std::string saved = folder.path() + "/out.dxf";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {"script missing",
       {"--script", folder.path() + "/none.scr", "--save", saved},
       "cannot read script"},
      {"script is a folder", {"--script", folder.path()}, "it is a folder"},
      {"drawing missing",
       {"--script", "-", folder.path() + "/gone.dxf", "--save", saved},
       "cannot open " + folder.path() + "/gone.dxf: no such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runShell({c.args, "LINE\n", {}});
    EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
    EXPECT_TRUE(contains(run.err, c.error)) << run.err;
    EXPECT_FALSE(contains(run.out, "LINE")) << "the script ran after a failed step";
  }
  EXPECT_FALSE(std::filesystem::exists(saved));
}

}  // namespace
