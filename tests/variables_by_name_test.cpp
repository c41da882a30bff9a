// Drawing variables, option flags and scale values by name through "TRLVSETVAR" and the LISP
// functions trlvgetvar and trlvsetvar, with the messages users see, each case in a new
// drawing through the shell.
#include <gtest/gtest.h>

#include <string>

#include "module_support.h"
#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace trlvtest {
namespace {

// Runs a table of small scripts through the shell and compares what each prints, letter by letter,
// with the text a user would see. A row holds the script, the expected transcript and, for a
// command that refuses its input, the refusal. The loop at the end runs each script on its own,
// cuts off the start-up notice and then takes one of two paths: without a refusal the whole output
// must match and the run must succeed, with one the run must fail and name that refusal in its
// error output.
struct Case {
  const char* name;
  // Each line is one entry at the prompt, so an empty line stands for Enter:
  // "TRLVSETVAR\nSFATSCALA\n\n" accepts the value offered.
  const char* script;
  // A std::string, unlike its neighbours, because some rows are put together by lines() at run
  // time.
  std::string transcript;  // after the start-up notice
  // A command that refused marked its step failed: the refusal, as the run's end names it.
  const char* failure = nullptr;
};

// Expected both from trlvgetvar and from TRLVSETVAR when it is given a scale name, so a change to
// this text touches rows of both kinds.
constexpr const char* kScaleGetMessage =
    "Scale factor doesn't exist or index is invalid: (trlvgetvar scale$<sfactor> <0..9>)\n";
// No space follows the colon here, unlike in the message above. The comparison is exact, so keep
// the spacing as it is.
constexpr const char* kScaleSetMessage =
    "Scale factor doesn't exist, index or value are invalid:(trlvsetvar scale$<sfactor> <0..9> "
    "<value>)\n";

// Joins the parts with nothing between them, so each part brings its own line end. It is needed
// where a shared message stands in the middle of a transcript, since only literals join by being
// written side by side.
std::string lines(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) text += part;
  return text;
}

// Values are checked by setting them in one line and reading them back in the next. The printed
// form shows the type: the integer 40 given to DISCMURO comes back as 40.0, a real, while 100
// given to SFATSCALA stays 100. SFATSCALA takes 200 but refuses 40000 and 100000, which lie beyond
// the 32767 a signed 16-bit integer can hold.
TEST(VariablesByName, LispFunctionsAndTheCommandGiveTheirValuesAndMessages) {
  const std::string scaleGet = kScaleGetMessage;
  const std::string scaleSet = kScaleSetMessage;
  // A refused LISP call prints its message and nil, and the run still ends with kExitOk, so those
  // rows set no failure; the rows that do are all refusals by TRLVSETVAR. Rows do not depend on
  // each other: some set SFATSCALA to 100 or 200, yet later prompts offer <50> again, the value of
  // a new drawing.
  const Case cases[] = {
      {"the unit factor of a new drawing", "(trlvgetvar \"SFTMTCM\")\n",
       "Command: (trlvgetvar \"SFTMTCM\")\n1.0\n"},
      {"a name in lower case", "(trlvgetvar \"sqpav\")\n", "Command: (trlvgetvar \"sqpav\")\n0.0\n"},
      {"a text variable", "(trlvgetvar \"SFILEARTICOLI\")\n",
       "Command: (trlvgetvar \"SFILEARTICOLI\")\n\"BART\"\n"},
      {"a point variable gives nil silently", "(trlvgetvar \"QUOTE_PRIFZERO\")\n",
       "Command: (trlvgetvar \"QUOTE_PRIFZERO\")\nnil\n"},
      {"a scale value", "(trlvgetvar \"SCALE$100\" 9)\n",
       "Command: (trlvgetvar \"SCALE$100\" 9)\n100.0\n"},
      {"a scale without a record", "(trlvgetvar \"SCALE$75\" 0)\n",
       lines({"Command: (trlvgetvar \"SCALE$75\" 0)\n", scaleGet, "nil\n"})},
      {"a scale index past 9", "(trlvgetvar \"SCALE$50\" 10)\n",
       lines({"Command: (trlvgetvar \"SCALE$50\" 10)\n", scaleGet, "nil\n"})},
      {"the sixth character of a scale name is not examined",
       "(trlvgetvar \"SCALEX50\" 0)\n(trlvgetvar \"SCALE$50\" 0)\n",
       "Command: (trlvgetvar \"SCALEX50\" 0)\n15.0\nCommand: (trlvgetvar \"SCALE$50\" 0)\n15.0\n"},
      {"no argument", "(trlvgetvar)\n",
       "Command: (trlvgetvar)\nThe function doesn't have enough parameters:(trlvgetvar <name>) "
       "or (trlvgetvar scale$<sfactor> <0..9>)\nnil\n"},
      {"a name that is no text", "(trlvgetvar 5)\n",
       "Command: (trlvgetvar 5)\nThe argument must be a string:(trlvgetvar <name>) or (trlvgetvar "
       "scale$<sfactor> <0..9>)\nnil\n"},
      {"an unknown name", "(trlvgetvar \"NOSUCH\")\n",
       "Command: (trlvgetvar \"NOSUCH\")\nDoesn't exist a variable with this name NOSUCH\nnil\n"},
      {"a scale value set", "(trlvsetvar \"SCALE$50\" 1 2.5)\n(trlvgetvar \"SCALE$50\" 1)\n",
       "Command: (trlvsetvar \"SCALE$50\" 1 2.5)\nnil\nCommand: (trlvgetvar \"SCALE$50\" 1)\n2.5\n"},
      {"a scale value without the value", "(trlvsetvar \"SCALE$50\" 1)\n",
       lines({"Command: (trlvsetvar \"SCALE$50\" 1)\n", scaleSet, "nil\n"})},
      {"the current scale set by an integer",
       "(trlvsetvar \"SFATSCALA\" 100)\n(trlvgetvar \"SFATSCALA\")\n",
       "Command: (trlvsetvar \"SFATSCALA\" 100)\nnil\nCommand: (trlvgetvar \"SFATSCALA\")\n100\n"},
      {"a short variable given a real", "(trlvsetvar \"SFATSCALA\" 100.0)\n",
       "Command: (trlvsetvar \"SFATSCALA\" 100.0)\nThe variable is o type INTEGER cannot be "
       "assigned to a varable of kind REAL\nnil\n"},
      {"an integer beyond 16 bits", "(trlvsetvar \"SFATSCALA\" 100000)\n",
       "Command: (trlvsetvar \"SFATSCALA\" 100000)\nThe variable is o type INTEGER cannot be "
       "assigned to a varable of kind UNKNOWN\nnil\n"},
      {"a real variable given an integer", "(trlvsetvar \"DISCMURO\" 40)\n(trlvgetvar \"DISCMURO\")\n",
       "Command: (trlvsetvar \"DISCMURO\" 40)\nnil\nCommand: (trlvgetvar \"DISCMURO\")\n40.0\n"},
      {"a text variable given an integer", "(trlvsetvar \"SFILEARTICOLI\" 5)\n",
       "Command: (trlvsetvar \"SFILEARTICOLI\" 5)\nThe variable is o type TEXT cannot be assigned "
       "to a varable of kind INTEGER\nnil\n"},
      {"a flag set and cleared",
       "(trlvsetvar \"10002\" 1)\n(trlvgetvar \"10002\")\n(trlvsetvar \"10002\" 0)\n"
       "(trlvgetvar \"10002\")\n",
       "Command: (trlvsetvar \"10002\" 1)\nnil\nCommand: (trlvgetvar \"10002\")\n1\n"
       "Command: (trlvsetvar \"10002\" 0)\nnil\nCommand: (trlvgetvar \"10002\")\n0\n"},
      {"a flag given a real", "(trlvsetvar \"10003\" 1.0)\n",
       "Command: (trlvsetvar \"10003\" 1.0)\nDoesn't exist a variable with this name 10003\nnil\n"},
      {"a number past the flags", "(trlvsetvar \"10006\" 1)\n",
       "Command: (trlvsetvar \"10006\" 1)\nDoesn't exist a variable with this name 10006\nnil\n"},
      {"one argument", "(trlvsetvar \"SFATSCALA\")\n",
       "Command: (trlvsetvar \"SFATSCALA\")\nThe function doesn't have enough "
       "parameters:(trlvsetvar <name> <value>) or (trlvsetvar scale$<sfactor> <0..9> "
       "<value>)\nnil\n"},
      {"a first argument that is no text", "(trlvsetvar 5 5)\n",
       "Command: (trlvsetvar 5 5)\nThe first parameter must be a string:(trlvsetvar <name> "
       "<value>) or (trlvsetvar scale$<sfactor> <0..9> <value>\nnil\n"},
      {"the command shows and sets a value", "TRLVSETVAR\nSFATSCALA\n75\n(trlvgetvar \"SFATSCALA\")\n",
       "Command: TRLVSETVAR\nVariable name:SFATSCALA\nNew value for variable SFATSCALA <50>:75\n"
       "Command: (trlvgetvar \"SFATSCALA\")\n75\n"},
      {"the command refuses a value that is no number", "TRLVSETVAR\nSFATSCALA\nabc\n",
       "Command: TRLVSETVAR\nVariable name:SFATSCALA\nNew value for variable SFATSCALA <50>:abc\n"
       "This value <abc> is not a valid value for variable <SFATSCALA>:\n",
       "This value <abc> is not a valid value for variable <SFATSCALA>:"},
      {"the command refuses numbers that are not finite",
       "TRLVSETVAR\nDISCMURO\nnan\nTRLVSETVAR\nDISCMURO\ninf\nTRLVSETVAR\nSFTMTCM\n1e400\n"
       "(trlvgetvar \"DISCMURO\")\n(trlvgetvar \"SFTMTCM\")\n",
       "Command: TRLVSETVAR\nVariable name:DISCMURO\nNew value for variable DISCMURO <60>:nan\n"
       "This value <nan> is not a valid value for variable <DISCMURO>:\n"
       "Command: TRLVSETVAR\nVariable name:DISCMURO\nNew value for variable DISCMURO <60>:inf\n"
       "This value <inf> is not a valid value for variable <DISCMURO>:\n"
       "Command: TRLVSETVAR\nVariable name:SFTMTCM\nNew value for variable SFTMTCM <1>:1e400\n"
       "This value <1e400> is not a valid value for variable <SFTMTCM>:\n"
       "Command: (trlvgetvar \"DISCMURO\")\n60.0\nCommand: (trlvgetvar \"SFTMTCM\")\n1.0\n",
       "This value <nan> is not a valid value for variable <DISCMURO>:"},
      {"a LISP number too large for a real reads as no value", "(trlvsetvar \"SQPAV\" 1e400)\n(trlvgetvar \"SQPAV\")\n",
       "Command: (trlvsetvar \"SQPAV\" 1e400)\nThis value <nil> is not a valid value for variable <SQPAV>:\nnil\n"
       "Command: (trlvgetvar \"SQPAV\")\n0.0\n"},
      {"the command refuses an integer beyond 16 bits", "TRLVSETVAR\nSFATSCALA\n40000\n",
       "Command: TRLVSETVAR\nVariable name:SFATSCALA\nNew value for variable SFATSCALA "
       "<50>:40000\nThis value <40000> is not a valid value for variable <SFATSCALA>:\n",
       "This value <40000> is not a valid value for variable <SFATSCALA>:"},
      {"Enter keeps the value", "TRLVSETVAR\nSFATSCALA\n\n(trlvgetvar \"SFATSCALA\")\n",
       "Command: TRLVSETVAR\nVariable name:SFATSCALA\nNew value for variable SFATSCALA <50>:\n"
       "Command: (trlvgetvar \"SFATSCALA\")\n50\n"},
      {"the command given no name", "TRLVSETVAR\n\n",
       "Command: TRLVSETVAR\nVariable name:\nDoesn't exist a variable with this name \n",
       "Doesn't exist a variable with this name"},
      {"the command on a point variable ends silently", "TRLVSETVAR\nQUOTE_PRIFZERO\n",
       "Command: TRLVSETVAR\nVariable name:QUOTE_PRIFZERO\n"},
      {"the command cannot reach scale values", "TRLVSETVAR\nSCALE$50\n",
       lines({"Command: TRLVSETVAR\nVariable name:SCALE$50\n", scaleGet}),
       "Scale factor doesn't exist or index is invalid: (trlvgetvar scale$<sfactor> <0..9>)"},
      {"the command sets a flag", "TRLVSETVAR\n10004\n1\n(trlvgetvar \"10004\")\n",
       "Command: TRLVSETVAR\nVariable name:10004\nNew value for variable 10004 <0>:1\n"
       "Command: (trlvgetvar \"10004\")\n1\n"},
      {"the command entered inside another command",
       "LINE\n'TRLVSETVAR\nSFATSCALA\n200\n*cancel*\n(trlvgetvar \"SFATSCALA\")\n",
       "Command: LINE\nSpecify first point: 'TRLVSETVAR\n>>Variable name:SFATSCALA\n>>New value "
       "for variable SFATSCALA <50>:200\nResuming LINE command.\nSpecify first point: *Cancel*\n"
       "Command: (trlvgetvar \"SFATSCALA\")\n200\n"},
  };
  for (const Case& c : cases) {
    // Puts the row's name into each failure message below, as all rows share the same checks.
    SCOPED_TRACE(c.name);
    const auto run = trlvhost::test::runShellScript(c.script);
    const std::string out = afterNotice(run.out);
    // The checks are EXPECTs, so a row that fails does not keep the later ones from running.
    if (c.failure == nullptr) {
      EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
      EXPECT_EQ(out, c.transcript);
      continue;
    }
    // The run's end follows the transcript, and names the first refusal.
    EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
    // Only the start is compared, because more text follows. If the output is shorter than
    // expected, substr returns what there is and the comparison fails.
    EXPECT_EQ(out.substr(0, c.transcript.size()), c.transcript);
    // Where a script is refused several times, the first refusal counts: the row entering nan, inf
    // and 1e400 expects the one for nan. The full stop is added here, so failure is written
    // without it. For the empty name it also lacks the space that ends the transcript's line.
    EXPECT_NE(run.err.find(std::string("the first: ") + c.failure + ".\n"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace trlvtest
