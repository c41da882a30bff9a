// The shell as a program: exit statuses, what goes to standard output and to standard error.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::runShell;
using trlvhost::test::runShellScript;
using trlvhost::test::ShellCall;
using trlvhost::test::TempFolder;

// Runs the shell as a program and judges it from outside, by its exit status, its two output
// streams and the files it leaves behind. The status separates two kinds of trouble: kExitUsage
// for options, folders and save targets refused before the script is read, kExitFailure for a step
// that fails later. Tests of failing runs also check that the script did not go on or that no
// drawing was saved.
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
  // The first two rows are refused by the option parser, the last two by configureHost. TRLV_SHELL
  // stands for a path that exists without being a folder, the one kind of --config value that
  // configureHost refuses.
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
    // Standard output is left unchecked, since a module may show its start-up notice there.
    EXPECT_EQ(run.err, "");
  }
}

TEST(ShellRun, NoScriptIsAnEmptySession) {
  const auto run = runShell({{"--module", "none"}, "", {}});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  // Without --script the session skips runScriptFeed altogether, so not even a "Command: " prompt
  // is written.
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
  // Line ends are mixed and the last line has none. The carriage return must not reach the echo,
  // the empty line shows as a bare "Command: ", and the comment leaves no output.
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

TEST(ShellRun, AByteOrderMarkAtTheStartOfAScriptIsNoInput) {
  // The last hex escape ends at S because S is no hex digit; a command starting with A to F would
  // be drawn into the escape.
  const auto run = runShellScript("\xEF\xBB\xBFSETVAR\nPICKBOX\n4\n", {"--module", "none"});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  EXPECT_EQ(run.out, "Command: SETVAR\nEnter variable name: PICKBOX\n"
                     "Enter new value for PICKBOX <3>: 4\n");
}

TEST(ShellRun, AStepThatPrintedAnErrorFailsTheRun) {
  TempFolder folder;
  const std::string saved = folder.path() + "/out.dxf";
  struct Case {
    const char* script;
    const char* error;
  };
  // The message names the first failure and gives a count when there are more: in the second row
  // the undefined function and the unclosed list make 2.
  const Case cases[] = {
      {"FROBNICATE\nSETVAR\nPICKBOX\n4\n",
       "A step of the input script failed; the first: Unknown command \"FROBNICATE\"."},
      {"(nosuchfunction 1)\n(quote (1\n",
       "2 steps of the input script failed; the first: LISP error: no function definition: "
       "NOSUCHFUNCTION."},
      {"SETVAR\nPICKBOX\n'NOSUCH\n4\n", "the first: Unknown command \"NOSUCH\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto run = runShellScript(c.script, {"--module", "none", "--save", saved});
    EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
    // The added newline requires the message to end there on standard error.
    EXPECT_TRUE(contains(run.err, std::string(c.error) + "\n")) << run.err;
    EXPECT_TRUE(contains(run.out, c.error)) << run.out;
  }
  // The rows share one save path, so a single check after the loop covers them all.
  EXPECT_FALSE(std::filesystem::exists(saved)) << "a run with a failed step saved the drawing";
}

TEST(ShellRun, AnAnswerTooLongForItsPromptIsRefusedNotCut) {
  // 600 characters exceed the limit of 511. The whole name is echoed, the prompt comes again and
  // takes the next script line, and the run still succeeds: a refused answer does not count as a
  // failed step.
  const std::string name(600, 'P');
  const auto run = runShellScript("SETVAR\n" + name + "\nPICKBOX\n4\n", {"--module", "none"});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  EXPECT_EQ(run.out, "Command: SETVAR\nEnter variable name: " + name +
                         "\nThe answer is longer than 511 characters.\n"
                         "Enter variable name: PICKBOX\nEnter new value for PICKBOX <3>: 4\n");
}

TEST(ShellRun, AScriptEndingInsideACommandCancelsItAndFails) {
  // The lines run out at the prompt for the new value, while SETVAR is still active.
  const auto run = runShellScript("SETVAR\nPICKBOX\n", {"--module", "none"});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
  EXPECT_NE(run.err.find("SETVAR"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("cancelled"), std::string::npos) << run.out;
}

TEST(ShellRun, TheEditorSessionGivesItsTranscript) {
  const std::string data = std::string(TRLV_SOURCE_DIR) + "/host/ed/tests/data/editor_session";
  const auto run = runShell({{"--module", "none", "--script", data + ".scr"}, "", {}});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  // The script and its expected transcript share a base name and differ only in extension.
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
  // The first two rows fail in readScript, before the module loads. The last two fail in opening
  // the drawing, when the script text has been read but not yet run.
  const Case cases[] = {
      {"script missing",
       {"--script", folder.path() + "/none.scr", "--save", saved},
       "cannot read script"},
      {"script is a folder", {"--script", folder.path()}, "it is a folder"},
      {"drawing missing",
       {"--script", "-", folder.path() + "/gone.dxf", "--save", saved},
       "cannot open " + folder.path() + "/gone.dxf: no such file"},
      {"drawing is a folder",
       {"--script", "-", folder.path() + "/plan.dxf", "--save", saved},
       "cannot open " + folder.path() + "/plan.dxf: it is a folder"},
  };
  // A folder named plan.dxf passes the extension check of the options, so the refusal has to come
  // from the step that opens the drawing.
  std::filesystem::create_directory(folder.path() + "/plan.dxf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows with "--script -" would run this LINE, and its echo would give them away.
    const auto run = runShell({c.args, "LINE\n", {}});
    EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
    EXPECT_TRUE(contains(run.err, c.error)) << run.err;
    EXPECT_FALSE(contains(run.out, "LINE")) << "the script ran after a failed step";
  }
  EXPECT_FALSE(std::filesystem::exists(saved));
}

TEST(ShellRun, AScriptFromAClosedStandardInputFails) {
  trlvhost::test::ShellCall call{{"--module", "none", "--script", "-"}, "", {}};
  // Closed differs from empty: an empty input is a valid script with no lines, and the run would
  // succeed.
  call.inputClosed = true;
  const auto run = runShell(call);
  EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
  EXPECT_EQ(run.err, "tralvo: cannot read script from standard input: standard input is closed\n");
}

}  // namespace

namespace {

TEST(ShellRun, ASaveTargetThatCannotBeWrittenFailsBeforeTheScriptRuns) {
  TempFolder folder;
  // An existing plain file, used below as if it were the parent folder of a drawing.
  const std::string file = folder.write("plain.txt", "");
  struct Case {
    const char* name;
    std::string save;
    std::string error;
  };
  const Case cases[] = {
      {"folder missing", folder.path() + "/out/plan.dxf",
       "tralvo: --save: no such folder: " + folder.path() + "/out\n"},
      {"a folder", folder.path() + "/sub.dxf", "tralvo: --save: " + folder.path() + "/sub.dxf is a folder\n"},
      {"under a file", file + "/plan.dxf", "tralvo: --save: " + file + " is not a folder\n"},
      {"no name", ".dwg", "tralvo: --save: '.dwg' has no name before its extension\n"},
      {"no name in a folder", folder.path() + "/.dxf", "has no name before its extension\n"},
      {"a link to a pipe", folder.path() + "/piped.dxf",
       "tralvo: --save: " + folder.path() + "/piped.dxf is not a regular file\n"},
  };
  std::filesystem::create_directory(folder.path() + "/sub.dxf");
  // Opening a pipe for writing blocks until a reader appears, so the shell has to refuse this
  // target by its type, without opening it.
  ASSERT_EQ(::mkfifo((folder.path() + "/pipe").c_str(), 0600), 0);
  // A relative link target is resolved from the link's own folder, so this points to the pipe
  // beside it.
  std::filesystem::create_symlink("pipe", folder.path() + "/piped.dxf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runShell({{"--module", "none", "--script", "-", "--save", c.save}, "LINE\n", {}});
    // The target is checked in configureHost, hence the usage status and not the one for a failed
    // step.
    EXPECT_EQ(run.exitStatus, trlvhost::kExitUsage);
    EXPECT_TRUE(contains(run.err, c.error)) << run.err;
    EXPECT_FALSE(contains(run.out, "LINE")) << "the script ran before the save target was checked";
  }
  // The refusal must leave the target as it was, with the link not replaced and the pipe not
  // removed.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "/piped.dxf"));
  EXPECT_TRUE(std::filesystem::is_fifo(folder.path() + "/pipe"));
}

// The first command of the README, as a fresh clone runs it: its save folder is in the tree.
TEST(ShellRun, TheReadmeFirstCommandRuns) {
  const std::string root = TRLV_SOURCE_DIR;
  const std::string readme = trlvhost::test::readFile(root + "/README.md");
  const auto start = readme.find("./run ");
  ASSERT_NE(start, std::string::npos);
  // Splits the first "./run " line at blanks into command, script, --save and target. A README
  // line with the options in another order stops at the ASSERT below.
  std::istringstream line(readme.substr(start, readme.find('\n', start) - start));
  std::string run, script, option, save;
  line >> run >> script >> option >> save;
  ASSERT_EQ(option, "--save");
  const std::filesystem::path target(save);
  EXPECT_TRUE(std::filesystem::is_directory(root + "/" + target.parent_path().string()))
      << "a fresh clone has no folder for " << save;
  TempFolder folder;
  // Only the file name is kept from the README's target, so the run saves into the temporary
  // folder and leaves the source tree alone.
  const std::string saved = folder.path() + "/" + target.filename().string();
  const auto result = runShell({{"--script", root + "/" + script, "--save", saved}, "", {}});
  EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(std::filesystem::is_regular_file(saved));
}

}  // namespace
