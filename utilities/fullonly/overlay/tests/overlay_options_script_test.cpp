// The overlay settings dialog through the shell: the hatch controls enabled only with hatches
// made, the pattern picked with its preview, and the six drawing variables written by OK only.
#include <gtest/gtest.h>

#include <string>

#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace trlv::test {
namespace {

// Prints the six variables the dialog edits.
const std::string kPrintVariables =
    "(trlvgetvar \"SET_SSEXECTRATT\")\n(trlvgetvar \"SET_SSHATPATTERN\")\n(trlvgetvar \"SET_SSHATCHSCALA\")\n"
    "(trlvgetvar \"DISCMURO\")\n(trlvgetvar \"SET_SSMANOPZAPER\")\n(trlvgetvar \"SET_SSNOINFISSI\")\n";

// Each test gets its own temporary folder, while the runs within one test share the config file in
// it.
class OverlayOptionsScriptTest : public trlvhost::test::HostFixture {
 protected:
  std::string run(const std::string& script) {
    // A failed exit status is reported without ending the test, so the output still reaches the
    // caller's own check.
    auto result = trlvhost::test::runShellScript(script, {"--config", folder.file("config")});
    EXPECT_EQ(result.exitStatus, 0) << result.err << result.out;
    return result.out;
  }
  // The transcript from the last time the text appears.
  static std::string after(const std::string& out, const std::string& text) {
    // The last occurrence counts because the same command or dialog can appear several times in a
    // transcript. A missing text gives an empty string, in which the searches below find nothing,
    // so the test fails there instead of substr throwing.
    const std::size_t at = out.rfind(text);
    return at == std::string::npos ? "" : out.substr(at);
  }
  trlvhost::test::TempFolder folder;
};

TEST_F(OverlayOptionsScriptTest, OkWritesTheSixVariablesAndCancelNone) {
  struct Case {
    const char* name;
    std::string actions;
    // Starts with the line break after the first echoed command and runs on through the following
    // echoes and values without a gap. Variables beyond its end are not checked: the first case
    // covers two of the six, the second all of them.
    std::string values;  // as kPrintVariables prints them
  };
  // The expected values take each run to start from the defaults: the Cancel case wants ANSI31,
  // 5.0 and 60.0 although earlier cases confirmed BRICK and 45. The third case sets the pattern
  // before it unchecks 1373, while the control is still enabled. In the last case the first ok
  // closes the picker and the second the settings dialog.
  const Case cases[] = {
      {"the defaults kept", "> ok\n", "\n0\nCommand: (trlvgetvar \"SET_SSHATPATTERN\")\n\"ANSI31\"\n"},
      {"every value changed",
       "> check 1373\n> set 102 BRICK\n> set 1026 2.5\n> set 1363 45\n> check 1364\n> check 1365\n> ok\n",
       "\n1\nCommand: (trlvgetvar \"SET_SSHATPATTERN\")\n\"BRICK\"\nCommand: (trlvgetvar \"SET_SSHATCHSCALA\")\n2.5\n"
       "Command: (trlvgetvar \"DISCMURO\")\n45.0\nCommand: (trlvgetvar \"SET_SSMANOPZAPER\")\n1\n"
       "Command: (trlvgetvar \"SET_SSNOINFISSI\")\n1\n"},
      {"with hatches off the other values are written all the same",
       "> check 1373\n> set 102 BRICK\n> uncheck 1373\n> set 1363 80\n> ok\n",
       "\n0\nCommand: (trlvgetvar \"SET_SSHATPATTERN\")\n\"BRICK\"\nCommand: (trlvgetvar \"SET_SSHATCHSCALA\")\n5.0\n"
       "Command: (trlvgetvar \"DISCMURO\")\n80.0\n"},
      {"Cancel writes nothing", "> check 1373\n> set 102 BRICK\n> set 1363 80\n> cancel\n",
       "\n0\nCommand: (trlvgetvar \"SET_SSHATPATTERN\")\n\"ANSI31\"\nCommand: (trlvgetvar \"SET_SSHATCHSCALA\")\n5.0\n"
       "Command: (trlvgetvar \"DISCMURO\")\n60.0\n"},
      {"the pattern picked from the picker", "> check 1373\n> click 6\n> select 1001 ANSI37\n> ok\n> ok\n",
       "\n1\nCommand: (trlvgetvar \"SET_SSHATPATTERN\")\n\"ANSI37\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The variables are printed in the same session after the dialog has closed, so they show what
    // OK or Cancel left behind.
    const std::string out = run("TRLVOSTATEOP\n" + c.actions + kPrintVariables);
    EXPECT_NE(after(out, "(trlvgetvar \"SET_SSEXECTRATT\")").find(c.values), std::string::npos) << out;
  }
}

TEST_F(OverlayOptionsScriptTest, TheHatchControlsFollowTheCheckBoxAndThePreviewThePattern) {
  // Four openings in one session, each starting from what the previous OK wrote: the defaults,
  // then the same defaults to be changed to BRICK, then BRICK to be replaced by an unknown name,
  // then that name.
  const std::string out = run(
      "TRLVOSTATEOP\n> ok\n"
      "TRLVOSTATEOP\n> check 1373\n> set 102 BRICK\n> set 1026 3\n> ok\n"
      "TRLVOSTATEOP\n> set 102 NOSUCHPATTERN\n> set 1026 3\n> ok\n"
      "TRLVOSTATEOP\n> ok\n");
  // Cut before the first ok, the transcript ends with the first opening, so the last dialog in it
  // shows the untouched defaults.
  const std::string first = after(out.substr(0, out.find("> ok")), "[dialog 317 \"");
  for (const char* shown : {"1373 check [ ]", "6 button \"Pattern ...\" (disabled)", "102 edit \"ANSI31\" (disabled)",
                            "1026 edit \"5\" (disabled)", "1374 picture bitmap IDB_ANSI31", "1363 edit \"60\""})
    EXPECT_NE(first.find(shown), std::string::npos) << shown << "\n" << first;
  // The cut falls inside the third opening, before its pattern changes, so the last dialog there
  // shows what the second opening stored.
  const std::string second = after(out.substr(0, out.find("NOSUCHPATTERN")), "[dialog 317 \"");
  // The line break right after the button text and the pattern value proves the controls enabled,
  // since a disabled one has "(disabled)" in that place.
  for (const char* shown : {"1373 check [x]", "6 button \"Pattern ...\"\n", "102 edit \"BRICK\"\n", "1374 picture bitmap IDB_BRICK"})
    EXPECT_NE(second.find(shown), std::string::npos) << shown << "\n" << second;
  // A pattern without a picture shows the one that says so.
  const std::string last = after(out, "[dialog 317 \"");
  // The fourth opening changes nothing, so the picture comes from the stored name alone.
  EXPECT_NE(last.find("1374 picture bitmap IDB___NONDISPO"), std::string::npos) << last;
}

}  // namespace
}  // namespace trlv::test
