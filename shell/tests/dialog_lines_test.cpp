// '>' lines of a script through the shell: each is taken by the dialog open when it is read,
// the start-up notice included; a line no dialog takes fails the script, naming it.
#include <gtest/gtest.h>

#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::runShellScript;

// Runs whole scripts through the shell and judges by exit status, error text and transcript how
// '>' lines meet dialogs. One test holds lines that must stop the script, the other a line that
// answers the dialog opened while the module starts.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(DialogLines, ALineNoDialogTakesFailsTheScriptNamingIt) {
  struct Case {
    const char* name;
    const char* module;
    const char* script;
    const char* error;
  };
  // In the first two rows no dialog is open when the line is read; in the third, dialog 348 is
  // open but the line names 203.
  const Case cases[] = {
      {"after the answers of a command", "trlv2013",
       "LINE\n0,0\n10,0\n\n> 203 select 1078 1\n> 203 ok\nERASE\nALL\n\n",
       "'> 203 select 1078 1' was read while no dialog was open to take it"},
      {"inside a command", "none", "LINE\n0,0\n> ok\n10,0\n\nERASE\nALL\n\n",
       "'> ok' was read while no dialog was open to take it"},
      {"at the top, meant for a later dialog", "trlv2013",
       "> 203 ok\nLINE\n0,0\n10,0\n\nERASE\nALL\n\n",
       "out of step: dialog 348 is open, '> 203 ok' expects another"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runShellScript(c.script, {"--module", c.module});
    EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
    EXPECT_TRUE(contains(run.err, c.error)) << run.err;
    // ERASE follows the bad line in each row, so its echo would show that reading had continued.
    EXPECT_FALSE(contains(run.out, "Command: ERASE")) << "the script went on after the failure";
  }
}

TEST(DialogLines, AScriptAnswersTheStartUpNotice) {
  const auto run = runShellScript("> ok\nLINE\n0,0\n10,0\n\n");
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  const auto notice = run.out.find("[dialog 348 ");
  // This has to be an ASSERT: substr(npos) below would throw.
  ASSERT_NE(notice, std::string::npos) << run.out;
  EXPECT_TRUE(contains(run.out.substr(notice), "\n> ok\n[dialog 348 ended: OK]\n")) << run.out;
  EXPECT_FALSE(contains(run.out, "[dialog 348 accepted]"));
  EXPECT_TRUE(contains(run.out, "Command: LINE"));
}

}  // namespace
