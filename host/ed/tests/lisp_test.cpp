// LISP lines: the reader, the printing of values, defined functions and their calls
// (kInvkSubrMsg to the defining module, acedRegFunc handlers), errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed/lisp.h"
#include "edapi.h"
#include "testing/editor_input.h"
#include "transcript.h"

namespace {

using trlvtest::EditorInput;
using trlvtest::runCommands;
using trlvtest::transcriptText;

// The module side of the tests: function 0 echoes its arguments back, 1 returns a point,
// 2 returns nothing, 3 prints and returns void.
struct FakeModule {
  // Function codes in the order they were called; an empty list proves that no call reached the
  // module.
  std::vector<int> invoked;
  std::vector<std::string> argTypes;
};
FakeModule& module() {
  // One shared instance, because the callbacks given to the host are plain functions without
  // access to the fixture. SetUp replaces its contents for each test.
  static FakeModule m;
  return m;
}

// Plays the module's side of a call: asks which function was called, logs the code and the
// argument types, then sets the return value. Logging comes first, so calls that return nothing
// are recorded too.
void invokeSubr(void* /*moduleId*/) {
  const int code = acedGetFunCode();
  module().invoked.push_back(code);
  const resbuf* args = acedGetArgs();
  for (const resbuf* rb = args; rb != nullptr; rb = rb->rbnext) {
    module().argTypes.push_back(std::to_string(rb->restype));
  }
  switch (code) {
    // The argument list itself is the return value, so echo shows how a value survives the way to
    // the module and back.
    case 0: acedRetVal(args); break;
    case 1: {
      const ads_point p = {1, 2.5, 0};
      acedRetPoint(p);
      break;
    }
    case 3:
      acutPrintf("\nworking");
      acedRetVoid();
      break;
    // Function 2 comes here and sets no value, which the caller sees as nil.
    default: break;
  }
}

class Lisp : public ::testing::Test {
 protected:
  void SetUp() override {
    module() = FakeModule();
    // The lambda captures nothing and gives the address of the shared FakeModule as the module's
    // identity.
    trlvhost::setLispModuleLink({[] { return static_cast<void*>(&module()); }, &invokeSubr});
    // The codes must agree with the switch in invokeSubr. The "c:" prefix of the last name also
    // makes WORK a command.
    acedDefun("echo", 0);
    acedDefun("pt", 1);
    acedDefun("nothing", 2);
    acedDefun("c:work", 3);
  }
  EditorInput input;
};

TEST_F(Lisp, PrintsValuesAsThePlatformDoes) {
  struct Case {
    const char* line;
    const char* printed;
  };
  // Reals print with six significant digits and keep a decimal point: 0.333333333 becomes 0.333333
  // and 1e20 becomes 1.0e+20. A list of three numbers travels as a point, so its integers come
  // back as reals, while the nested list with a string in it keeps its integer 1.
  const Case cases[] = {
      {"(echo 5)", "5"},
      {"(echo -40000)", "-40000"},
      {"(echo 1.0)", "1.0"},
      {"(echo 2.5)", "2.5"},
      {"(echo 100.0)", "100.0"},
      {"(echo 0.333333333)", "0.333333"},
      {"(echo 1234567.0)", "1.23457e+06"},
      {"(echo 1e20)", "1.0e+20"},
      {"(echo \"text\")", "\"text\""},
      {"(echo \"say \\\"hi\\\"\\n\")", "\"say \\\"hi\\\"\\n\""},
      {"(echo nil)", "nil"},
      {"(echo T)", "T"},
      {"(echo '(1 2 3))", "(1.0 2.0 3.0)"},
      {"(echo (list 1.5 2))", "(1.5 2.0)"},
      {"(echo '(\"a\" (1 \"b\")))", "(\"a\" (1 \"b\"))"},
      {"(pt)", "(1.0 2.5 0.0)"},
      {"(nothing)", "nil"},
      {"(echo (pt))", "(1.0 2.5 0.0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // One input serves all the cases, so the transcript is emptied to compare the output of this
    // line alone.
    trlvhost::transcript().clear();
    input << c.line;
    runCommands();
    EXPECT_EQ(transcriptText(), std::string("Command: ") + c.line + "\n" + c.printed + "\n");
  }
}

TEST_F(Lisp, ArgumentsArriveAsResultBuffersOfTheirTypes) {
  input << "(echo 1 70000 2.0 \"s\" '(1 2) '(1 2 3) nil T)";
  runCommands();
  // The type follows the value: 1 fits in 16 bits and arrives as a short, 70000 is above 32767 and
  // arrives as a long. Two numbers make a 2D point and three a 3D point, each in a single buffer.
  EXPECT_EQ(module().argTypes,
            (std::vector<std::string>{std::to_string(RTSHORT), std::to_string(RTLONG),
                                      std::to_string(RTREAL), std::to_string(RTSTR),
                                      std::to_string(RTPOINT), std::to_string(RT3DPOINT),
                                      std::to_string(RTNIL), std::to_string(RTT)}));
}

TEST_F(Lisp, UndefinedFunctionPrintsTheErrorAndTheScriptGoesOn) {
  input << "(foo 1)" << "(echo (bar))" << "(echo 2)";
  runCommands();
  EXPECT_EQ(transcriptText(),
            "Command: (foo 1)\n; error: no function definition: FOO\n"
            "Command: (echo (bar))\n; error: no function definition: BAR\n"
            "Command: (echo 2)\n2\n");
  // Arguments are evaluated before the call, so the error in (bar) keeps echo from being reached.
  // The one recorded call comes from the last line.
  EXPECT_EQ(module().invoked, (std::vector<int>{0}));
}

TEST_F(Lisp, MalformedLinesGiveTheReadersError) {
  input << "(echo 1" << "(echo 1))" << "(echo \"open)";
  runCommands();
  EXPECT_EQ(transcriptText(),
            "Command: (echo 1\n; error: malformed list on input\n"
            "Command: (echo 1))\n; error: extra right paren on input\n"
            "Command: (echo \"open)\n; error: malformed string on input\n");
  // A line is read to its end before anything is evaluated, so even "(echo 1))", which starts with
  // a complete form, calls nothing.
  EXPECT_TRUE(module().invoked.empty());
}

TEST_F(Lisp, CFunctionsAreCallsAndCommands) {
  input << "(c:work)" << "WORK";
  runCommands();
  // Calling the function and typing its command name both reach the module with code 3. The void
  // return prints no value, so no nil follows "working".
  EXPECT_EQ(module().invoked, (std::vector<int>{3, 3}));
  EXPECT_EQ(transcriptText(), "Command: (c:work)\nworking\nCommand: WORK\nworking\n");
}

TEST_F(Lisp, UndefRemovesOnlyTheModulesOwnDefinition) {
  // The name is defined with code 0, so code 1 does not match and the definition stays. The name
  // itself is matched in any case.
  EXPECT_EQ(acedUndef("echo", 1), RTERROR);
  EXPECT_EQ(acedUndef("ECHO", 0), RTNORM);
  EXPECT_FALSE(trlvhost::isLispFunctionDefined("echo"));
  input << "(echo 1)";
  runCommands();
  EXPECT_NE(transcriptText().find("; error: no function definition: ECHO"), std::string::npos);
}

// Kept outside the fixture because the handler is a plain function; the test sets it back to 0
// first.
int regFuncCalls = 0;
int regFuncHandler() {
  ++regFuncCalls;
  acedRetStr("direct");
  return RTNORM;
}

TEST_F(Lisp, RegFuncCallsTheHandlerInsteadOfTheMessage) {
  regFuncCalls = 0;
  // Code 2 is the one "nothing" was defined with. Once a handler is registered for it, invokeSubr
  // is passed over and the handler's string becomes the printed value.
  acedRegFunc(&regFuncHandler, 2);
  input << "(nothing)";
  runCommands();
  EXPECT_EQ(regFuncCalls, 1);
  EXPECT_TRUE(module().invoked.empty());
  EXPECT_NE(transcriptText().find("\"direct\""), std::string::npos);
}

TEST_F(Lisp, OutsideACallTheCallFunctionsFail) {
  // The code, arguments and return value belong to a call in progress; with none running, the
  // functions report failure instead of giving data from an earlier call.
  EXPECT_EQ(acedGetFunCode(), RTERROR);
  EXPECT_EQ(acedGetArgs(), nullptr);
  EXPECT_EQ(acedRetInt(1), RTERROR);
  EXPECT_EQ(acedDefun("", 4), RTERROR);
}

TEST_F(Lisp, ALispLineAtAPromptAnswersIt) {
  ads_point p;
  // The line is evaluated and its value answers the prompt: (pt) returns (1,2.5,0), so y is 2.5.
  // Below, the integer 4 is accepted where a real is asked for.
  input << "(pt)";
  ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[1], 2.5);
  double r = 0;
  input << "(echo 4)";
  ASSERT_EQ(acedGetReal("\nReal: ", &r), RTNORM);
  EXPECT_DOUBLE_EQ(r, 4);
}

}  // namespace
