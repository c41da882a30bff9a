// Host commands run from code with acedCommand / acedCmd, and the host's UNDO, REDRAW, REGEN
// and SETVAR.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ed/editor_vars.h"
#include "ed/graphics_log.h"
#include "ed/undo_groups.h"
#include "edapi.h"
#include "testing/editor_input.h"

namespace {

using trlvtest::EditorInput;
using trlvtest::runCommands;
using trlvtest::transcriptText;

// A host-style command that reads one point and one real, and says what it got.
std::vector<std::string>& got() {
  // A function-local static, because cmdTake is registered as a plain function and cannot reach
  // the fixture. It outlives a test, so it must be cleared before it is read again.
  static std::vector<std::string> log;
  return log;
}
void cmdTake() {
  ads_point p;
  double r = 0;
  // A point that is refused or missing ends the command before the real is asked for, so the log
  // tells which prompt failed.
  if (acedGetPoint(nullptr, "\nPoint: ", p) != RTNORM) {
    got().push_back("no point");
    return;
  }
  if (acedGetReal("\nReal: ", &r) != RTNORM) {
    got().push_back("no real");
    return;
  }
  char text[64];
  // %g drops trailing zeros, so a real of 1.0 is logged as "1" and the expected strings must be
  // written that way.
  std::snprintf(text, sizeof text, "%g,%g,%g %g", p[0], p[1], p[2], r);
  got().push_back(text);
}

class HostCommands : public ::testing::Test {
 protected:
  // Empties the log left by an earlier test and starts with the echo off, so tests that check
  // echoed text must set CMDECHO to 1 themselves.
  void SetUp() override {
    got().clear();
    acedRegCmds->addCommand("TEST", "TAKE", "TAKE", ACRX_CMD_MODAL, &cmdTake);
    trlvhost::setEditorInt("CMDECHO", 0);
  }
  EditorInput input;
};

TEST_F(HostCommands, TypedArgumentsAnswerThePrompts) {
  const ads_point p = {1, 2, 3};
  EXPECT_EQ(acedCommand(RTSTR, "_TAKE", RT3DPOINT, p, RTREAL, 2.5, 0), RTNORM);
  const ads_point q = {4, 5, 0};
  // One argument list may run several commands: the second TAKE starts once the first has both its
  // answers. "@1,1" is relative to the point the call before left, so (1,2,3) gives (2,3,3), and
  // the short 7 and the string "8" both answer the prompt for a real.
  EXPECT_EQ(acedCommand(RTSTR, "TAKE", RTSTR, "@1,1", RTSHORT, 7, RTSTR, "TAKE", RTPOINT, q,
                        RTSTR, "8", 0),
            RTNORM);
  EXPECT_EQ(got(), (std::vector<std::string>{"1,2,3 2.5", "2,3,3 7", "4,5,0 8"}));
  EXPECT_EQ(transcriptText(), "");  // CMDECHO 0 keeps it all off the command line
}

TEST_F(HostCommands, EchoWithCmdecho) {
  trlvhost::setEditorInt("CMDECHO", 1);
  // The echo keeps the underscore of the command name as passed, and prints the real 2.0 as 2.
  EXPECT_EQ(acedCommand(RTSTR, "_TAKE", RTSTR, "1,1", RTREAL, 2.0, 0), RTNORM);
  EXPECT_EQ(transcriptText(), "Command: _TAKE\nPoint: 1,1\nReal: 2\n");
}

TEST_F(HostCommands, PauseReadsTheNextScriptAnswer) {
  // The answer is queued before the call, because acedCommand runs the whole command, pause
  // included, before it returns.
  input << "9,9";
  EXPECT_EQ(acedCommand(RTSTR, "TAKE", RTSTR, PAUSE, RTREAL, 1.0, 0), RTNORM);
  EXPECT_EQ(got(), (std::vector<std::string>{"9,9,0 1"}));
  EXPECT_EQ(transcriptText(), "Point: 9,9\n");  // a pause shows its prompt even with CMDECHO 0
}

TEST_F(HostCommands, FailuresCarryThePlatformStatusAndMessage) {
  struct Case {
    const char* name;
    std::function<int()> call;
    int status;
    const char* message;
    std::vector<std::string> got;
  };
  // RTREJ stands for an argument that was looked at and refused, RTCAN for a list that ended while
  // a prompt was still waiting, and RTERROR for a type code that cannot be an argument here. The
  // log shows how far TAKE got in each case.
  const Case cases[] = {
      {"unknown command", [] { return acedCommand(RTSTR, "_NOSUCH", 0); }, RTREJ,
       "Unknown command \"_NOSUCH\".  Press F1 for help.", {}},
      {"refused answer", [] { return acedCommand(RTSTR, "TAKE", RTSTR, "abc", RTREAL, 1.0, 0); },
       RTREJ, "Invalid point.", {"no point"}},
      {"unknown option", [] { return acedCommand(RTSTR, "_UNDO", RTSTR, "_FOO", 0); }, RTREJ,
       "Requires an integer value or option keyword.", {}},
      {"arguments run out", [] { return acedCommand(RTSTR, "TAKE", RTSTR, "1,1", 0); }, RTCAN, "",
       {"no real"}},
      {"argument type it does not take", [] { return acedCommand(RTLB, 0); }, RTERROR, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The setup is repeated after the new input is made, so a case starts with TAKE registered,
    // the echo off and an empty log, whatever the case before it left.
    EditorInput fresh;
    got().clear();
    acedRegCmds->addCommand("TEST", "TAKE", "TAKE", ACRX_CMD_MODAL, &cmdTake);
    trlvhost::setEditorInt("CMDECHO", 0);
    EXPECT_EQ(c.call(), c.status);
    // Cases with an empty message match any transcript, so the status and the log are what tell
    // them apart.
    EXPECT_NE(transcriptText().find(c.message), std::string::npos) << transcriptText();
    EXPECT_EQ(got(), c.got);
  }
}

// The whole list is checked before its first command starts: in the first call TAKE and a good
// point come before the NaN, yet TAKE does not run. The same holds for a bad coordinate, an
// infinite angle, a point inside a list and a list passed to acedCmd.
TEST_F(HostCommands, NumbersThatAreNotFiniteAreRefusedBeforeAnyCommandRuns) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const ads_point at = {1, 1, 0};
  const ads_point badPoint = {1, inf, 0};
  const std::int64_t none[2] = {0, 0};
  const std::function<int()> calls[] = {
      [&] { return acedCommand(RTSTR, "TAKE", RT3DPOINT, at, RTREAL, nan, 0); },
      [&] { return acedCommand(RTSTR, "TAKE", RT3DPOINT, badPoint, RTREAL, 1.0, 0); },
      [&] { return acedCommand(RTSTR, "TAKE", RTPOINT, at, RTANG, -inf, 0); },
      [&] { return acedCommand(RTSTR, "TAKE", RTLB, RTENAME, none, RTPOINT, badPoint, RTLE, 0); },
      [&] {
        // The pointer owns the list and releases it after acedCmd has returned its status.
        ResbufPtr args(acutBuildList(RTSTR, "TAKE", RT3DPOINT, at, RTREAL, nan, 0));
        return acedCmd(args.get());
      },
  };
  int call = 0;
  for (const auto& refused : calls) {
    SCOPED_TRACE(call++);
    EXPECT_EQ(refused(), RTREJ);
    EXPECT_TRUE(got().empty()) << "the command did not run";
  }
  EXPECT_EQ(transcriptText(), "");
}

TEST_F(HostCommands, CmdTakesAResbufList) {
  ResbufPtr args(acutNewRb(RTSTR));
  // The string is allocated with acutNewString because the list owns it and frees it on release; a
  // literal here would be freed too.
  args->resval.rstring = acutNewString("TAKE");
  resbuf* point = args->rbnext = acutNewRb(RTSTR);
  point->resval.rstring = acutNewString("3,3");
  point->rbnext = acutNewRb(RTREAL);
  point->rbnext->resval.rreal = 4.0;
  EXPECT_EQ(acedCmd(args.get()), RTNORM);
  EXPECT_EQ(got(), (std::vector<std::string>{"3,3,0 4"}));
}

TEST_F(HostCommands, UndoBeginAndEndKeepTheGroupCount) {
  EXPECT_EQ(acedCommand(RTSTR, "_UNDO", RTSTR, "_BEGIN", 0), RTNORM);
  EXPECT_EQ(trlvhost::undoGroups().depth(), 1);
  // The group opened by the call before stays open between calls, so depth goes from 1 to 0 here
  // and one group counts as closed. The further END below still returns RTNORM but must leave that
  // count at 1.
  EXPECT_EQ(acedCommand(RTSTR, "_REDRAW", RTSTR, "_UNDO", RTSTR, "_END", 0), RTNORM);
  EXPECT_EQ(trlvhost::undoGroups().depth(), 0);
  EXPECT_EQ(trlvhost::undoGroups().closedGroups(), 1);
  EXPECT_EQ(acedCommand(RTSTR, "_UNDO", RTSTR, "_END", 0), RTNORM);
  EXPECT_EQ(trlvhost::undoGroups().closedGroups(), 1);  // no group was open
}

TEST_F(HostCommands, RedrawClearsTemporaryVectorsAndRegenSaysSo) {
  const ads_point a = {0, 0, 0};
  const ads_point b = {1, 1, 0};
  acedGrDraw(a, b, -1, 0);
  ASSERT_EQ(trlvhost::graphicsLog().vectorsOnScreen().size(), 1u);
  EXPECT_EQ(acedCommand(RTSTR, "_REDRAW", 0), RTNORM);
  EXPECT_TRUE(trlvhost::graphicsLog().vectorsOnScreen().empty());
  // The echo is turned on only after REDRAW, so the transcript below starts with REGEN.
  trlvhost::setEditorInt("CMDECHO", 1);
  EXPECT_EQ(acedCommand(RTSTR, "_REGEN", 0), RTNORM);
  EXPECT_EQ(transcriptText(), "Command: _REGEN\nRegenerating model.\n");
}

TEST_F(HostCommands, SetvarSetsByTypeAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(acedCommand(RTSTR, "_SETVAR", RTSTR, "MODEMACRO", RTSTR, "Current floor:0.0 View:2D", 0),
            RTNORM);
  EXPECT_EQ(trlvhost::editorString("MODEMACRO"), "Current floor:0.0 View:2D");
  EXPECT_EQ(trlvhost::statusLine(), "Current floor:0.0 View:2D");
  EXPECT_EQ(acedCommand(RTSTR, "_SETVAR", RTSTR, "PICKBOX", RTSHORT, 5, 0), RTNORM);
  EXPECT_EQ(trlvhost::editorInt("PICKBOX"), 5);
  // A refused value does not change the status: acedCommand returns RTNORM because the command
  // itself ran, and the refusal is found in the transcript alone. The same goes for CMDNAMES and
  // for the unknown name below.
  EXPECT_EQ(acedCommand(RTSTR, "_SETVAR", RTSTR, "PICKBOX", RTSTR, "big", 0), RTNORM);
  EXPECT_NE(transcriptText().find("Cannot set PICKBOX to that value."), std::string::npos);
  EXPECT_EQ(acedCommand(RTSTR, "_SETVAR", RTSTR, "CMDNAMES", RTSTR, "X", 0), RTNORM);
  EXPECT_NE(transcriptText().find("Cannot set CMDNAMES to that value."), std::string::npos);
  EXPECT_EQ(acedCommand(RTSTR, "_SETVAR", RTSTR, "NOSUCHVAR", 0), RTNORM);
  EXPECT_NE(transcriptText().find("Unknown variable name."), std::string::npos);
}

TEST_F(HostCommands, StatusLineShowsGrTextUntilGivenBack) {
  // Sets the text the status line falls back to. acedGrText with mode -1 covers it with "busy"
  // without losing it, so "macro" shows again once the line is given back. Mode -3 is refused with
  // RTERROR.
  acedCommand(RTSTR, "_SETVAR", RTSTR, "MODEMACRO", RTSTR, "macro", 0);
  EXPECT_EQ(acedGrText(-1, "busy", 0), RTNORM);
  EXPECT_EQ(trlvhost::statusLine(), "busy");
  EXPECT_EQ(acedGrText(-1, "", 0), RTNORM);
  EXPECT_EQ(trlvhost::statusLine(), "macro");
  EXPECT_EQ(acedGrText(-3, "x", 0), RTERROR);
}

}  // namespace
