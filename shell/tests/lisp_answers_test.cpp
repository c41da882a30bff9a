// LISP expressions answered at the prompts of running commands: a value the prompt refuses is
// asked for again from the script, however many feeds the expression read from in between.
// The shell is built with the sanitizers, so a feed used after its scope shows here.
#include <gtest/gtest.h>

#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::runShell;
using trlvhost::test::runShellScript;
using trlvhost::test::ShellCall;
using trlvhost::test::TempFolder;

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(LispAnswers, ARefusedLispAnswerIsAskedAgainFromTheScript) {
  struct Case {
    const char* script;
    const char* prompt;  // asked again after the refused answer
  };
  const Case cases[] = {
      {"CIRCLE\n(trlvsetvar \"SQPAV\" 1e308)\n*cancel*\n", "Specify center point for circle"},
      {"UNDO\n(trlvgetvar \"SQPAV\")\n*cancel*\n", "Enter the number of operations to undo"},
      {"ERASE\n(trlvgetvar \"SQPAV\")\n*cancel*\n", "Select objects:"},
      {"TRLVVXD\n(trlvgetvar \"SQPAV\")\n*cancel*\n", "View [2D/3D/Both]"},
      {"TRLVCFLOOR\n(trlvgetvar \"SQPAV\")\n*cancel*\n", "Select an object that belongs"},
      {"LINE\n0,0\n(trlvgetvar \"SQPAV\")\n(setq a (trlvgetvar \"SQPAV\"))\n10,0\n\n"
       "CIRCLE\n(trlvgetvar \"SQPAV\")\n5,5\n(trlvsetvar \"SQPAV\" 2)\n",
       "Specify center point for circle"},
      {"-LAYER\n(trlvgetvar \"SQPAV\")\n\nUNDO\n(trlvgetvar \"SQPAV\")\n1\n", "Enter an option"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    TempFolder folder;
    const ShellCall call{{"--script", folder.write("lisp.scr", c.script)},
                         "",
                         {"UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"}};
    const auto run = runShell(call);
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    EXPECT_NE(run.exitStatus, -1);
    EXPECT_GE(count(run.out, c.prompt), 2u) << run.out;
  }
}

}  // namespace

namespace {

std::string nested(int depth) {
  return "(quote " + std::string(depth, '(') + "1" + std::string(depth, ')') + ")";
}

TEST(LispLines, NestingIsLimitedWithALispError) {
  const auto run = runShellScript(nested(40000) + "\n" + nested(200) + "\n", {"--module", "none"});
  EXPECT_NE(run.exitStatus, -1) << "the shell died";
  EXPECT_NE(run.out.find("; error: too deeply nested list on input\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n" + std::string(200, '(') + "1" + std::string(200, ')') + "\n"),
            std::string::npos)
      << "a list nested 200 deep is read and printed";
}

}  // namespace
