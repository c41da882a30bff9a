// The command stack and the command line: registration, lookup forms, unknown names,
// transparent commands, CMDNAMES, the pick-first set, and the end of the input inside a command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed/command_stack.h"
#include "ed/editor.h"
#include "ed/editor_vars.h"
#include "ed/pickfirst.h"
#include "edapi.h"
#include "testing/editor_input.h"

namespace {

using trlvtest::EditorInput;
using trlvtest::runCommands;
using trlvtest::transcriptText;

// What the test commands saw.
std::vector<std::string>& seen() {
  // The handlers are plain functions and have no fixture to write to, so they share this list. It
  // is built on first use and outlives each test, which is why SetUp empties it.
  static std::vector<std::string> log;
  return log;
}

// Reads CMDNAMES while the command is running. Typing the local name WALL still records "WALL
// TRLVWALL", because the list holds global names.
void cmdWall() {
  seen().push_back("WALL " + trlvhost::editorString("CMDNAMES"));
}
void cmdOther() { seen().push_back("OTHER"); }

// Records the prompt's result first and CMDNAMES second. The second entry shows that a transparent
// command run at the prompt has left the list again by the time the prompt returns.
void cmdAskPoint() {
  ads_point p;
  const int status = acedGetPoint(nullptr, "\nSpecify first point: ", p);
  seen().push_back(status == RTNORM ? "point" : "status " + std::to_string(status));
  seen().push_back("after " + trlvhost::editorString("CMDNAMES"));
}

void cmdShowVar() {
  seen().push_back("SHOWVAR " + trlvhost::editorString("CMDNAMES"));
}

// Serves both PICK and PLAIN, so the flags given at registration are the only difference between
// their results. The list that comes back in pset belongs to the caller and is released here.
void cmdPickSet() {
  resbuf* gset = nullptr;
  resbuf* pset = nullptr;
  acedSSGetFirst(&gset, &pset);
  seen().push_back(pset != nullptr ? "pickfirst" : "none");
  acutRelRb(pset);
}

class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    seen().clear();
    AcEdCommandStack* stack = acedRegCmds;
    ASSERT_NE(stack, nullptr);
    // The global name comes before the local one. The flags decide what the tests below can do
    // with each command: SHOWVAR may run inside a prompt, and PICK may receive the pick-first set.
    stack->addCommand("TEST", "TRLVWALL", "WALL", ACRX_CMD_MODAL, &cmdWall);
    stack->addCommand("TEST", "TRLVASK", "ASK", ACRX_CMD_MODAL, &cmdAskPoint);
    stack->addCommand("TEST", "TRLVSHOWVAR", "SHOWVAR", ACRX_CMD_TRANSPARENT, &cmdShowVar);
    stack->addCommand("TEST", "TRLVPICK", "PICK", ACRX_CMD_USEPICKSET | ACRX_CMD_REDRAW,
                      &cmdPickSet);
    stack->addCommand("TEST", "TRLVPLAIN", "PLAIN", ACRX_CMD_MODAL, &cmdPickSet);
  }
  EditorInput input;
};

TEST_F(Commands, AreFoundByGlobalUnderscoreLocalAndDotForms) {
  struct Case {
    const char* typed;
    bool found;
  };
  // The underscore restricts the lookup to global names, so _WALL fails although WALL runs. A
  // leading dot leaves both kinds open, case is ignored, and WAL shows that a shortened name is no
  // match.
  const Case cases[] = {
      {"TRLVWALL", true}, {"trlvwall", true},   {"_TRLVWALL", true}, {"WALL", true},
      {".WALL", true},    {"._TRLVWALL", true}, {"_WALL", false},    {"WAL", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Without this, a command found in an earlier case would be counted again in this one.
    seen().clear();
    input << c.typed;
    runCommands();
    EXPECT_EQ(seen().size(), c.found ? 1u : 0u);
  }
}

TEST_F(Commands, UnknownNameGetsThePlatformMessage) {
  input << "FOO";
  runCommands();
  EXPECT_EQ(transcriptText(), "Command: FOO\nUnknown command \"FOO\".  Press F1 for help.\n");
}

TEST_F(Commands, ANameAnotherGroupHoldsIsRefusedAndTheRestRegister) {
  AcEdCommandStack* stack = acedRegCmds;
  // A clash in either name is enough: here the new global name is already a local one, and in the
  // next call the new local name is already a global one.
  EXPECT_EQ(stack->addCommand("OTHER", "WALL", "WALL2", 0, &cmdOther), Acad::eDuplicateKey);
  EXPECT_EQ(stack->addCommand("OTHER", "TRLVOTHER", "TRLVWALL", 0, &cmdOther),
            Acad::eDuplicateKey);
  // TRLVOTHER was part of the call just refused, so this success also shows that a refused
  // registration leaves nothing behind.
  EXPECT_EQ(stack->addCommand("OTHER", "TRLVOTHER", "OTHER", 0, &cmdOther), Acad::eOk);
  input << "WALL" << "OTHER";
  runCommands();
  EXPECT_EQ(seen(), (std::vector<std::string>{"WALL TRLVWALL", "OTHER"}));
}

TEST_F(Commands, RemoveGroupUnregistersItsCommandsOnly) {
  AcEdCommandStack* stack = acedRegCmds;
  EXPECT_EQ(stack->removeGroup("TEST"), Acad::eOk);
  EXPECT_EQ(stack->lookupCmd("TRLVWALL", false), nullptr);
  // UNDO was not registered under TEST, so it has to survive the removal.
  EXPECT_NE(stack->lookupGlobalCmd("UNDO"), nullptr);
  EXPECT_EQ(stack->removeGroup("TEST"), Acad::eKeyNotFound);
}

TEST_F(Commands, TransparentCommandRunsInsideAPromptWhichAsksAgain) {
  // The apostrophe runs SHOWVAR inside ASK's open prompt. That prompt then asks again, and 1,1
  // answers the second asking.
  input << "ASK" << "'SHOWVAR" << "1,1";
  runCommands();
  // SHOWVAR finishes before the point is given, so its entry comes first. While it runs, CMDNAMES
  // joins the outer and inner names with an apostrophe.
  EXPECT_EQ(seen(), (std::vector<std::string>{"SHOWVAR TRLVASK'TRLVSHOWVAR", "point",
                                              "after TRLVASK"}));
  EXPECT_EQ(transcriptText(),
            "Command: ASK\n"
            "Specify first point: 'SHOWVAR\n"
            "Resuming TRLVASK command.\n"
            "Specify first point: 1,1\n");
  EXPECT_EQ(trlvhost::editorString("CMDNAMES"), "");
}

TEST_F(Commands, ACommandThatIsNotTransparentIsRefusedInsideAPrompt) {
  // WALL was registered as modal, so it leaves no entry. The refusal does not end ASK either: its
  // prompt stays open and takes 1,1.
  input << "ASK" << "'WALL" << "1,1";
  runCommands();
  EXPECT_EQ(seen(), (std::vector<std::string>{"point", "after TRLVASK"}));
  EXPECT_NE(transcriptText().find("** That command may not be invoked transparently **"),
            std::string::npos);
}

TEST_F(Commands, TransparentPromptsAreMarked) {
  // SETVAR runs inside ASK here, so both of its prompts carry the >> mark, while ASK's own prompt
  // has none before or after. The <1> is the value CMDECHO has before the change.
  input << "ASK" << "'_SETVAR" << "CMDECHO" << "0" << "2,2";
  runCommands();
  EXPECT_EQ(trlvhost::editorInt("CMDECHO"), 0);
  EXPECT_EQ(transcriptText(),
            "Command: ASK\n"
            "Specify first point: '_SETVAR\n"
            ">>Enter variable name: CMDECHO\n"
            ">>Enter new value for CMDECHO <1>: 0\n"
            "Resuming TRLVASK command.\n"
            "Specify first point: 2,2\n");
}

TEST_F(Commands, PickFirstSetReachesOnlyCommandsRegisteredForIt) {
  // The test looks only at whether a set arrives, never at what it holds, so a made-up name will
  // do.
  const ads_name set = {7, 0};
  acedSSSetFirst(set, nullptr);
  input << "PICK";
  runCommands();
  // Set again so that "none" from PLAIN cannot be explained by PICK having used the set up. The
  // last check shows that the set is gone after PLAIN as well, though PLAIN never received it.
  acedSSSetFirst(set, nullptr);
  input << "PLAIN";
  runCommands();
  EXPECT_EQ(seen(), (std::vector<std::string>{"pickfirst", "none"}));
  EXPECT_FALSE(trlvhost::pickfirst());
}

TEST_F(Commands, InputEndingInsideACommandCancelsItAndIsReported) {
  input << "ASK";
  input.expectToRunDry();
  const trlvhost::ScriptOutcome outcome = runCommands();
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(*outcome.endedInsideCommand, "TRLVASK");
  // The open prompt returns RTCAN when the input ends, so the handler still runs to its end and
  // records the status before the outcome is reported.
  EXPECT_EQ(seen().front(), "status " + std::to_string(RTCAN));
  EXPECT_EQ(trlvhost::describeScriptEnd(outcome),
            "The input script ended inside the command TRLVASK; the command was cancelled.");
}

TEST_F(Commands, ScriptLinesReadLikeTheCommandLine) {
  // A space ends an answer, so "ASK 3,4" gives both the command and its point. Comment lines leave
  // no trace in the transcript, while the blank line counts as Enter at the command prompt.
  input.script(
      "; a comment line\n"
      "ASK 3,4\n"
      "   ; an indented comment\n"
      "\n"
      "*cancel*\n");
  const trlvhost::ScriptOutcome outcome = runCommands();
  EXPECT_TRUE(outcome.ok());
  EXPECT_EQ(seen(), (std::vector<std::string>{"point", "after TRLVASK"}));
  EXPECT_EQ(transcriptText(),
            "Command: ASK\n"
            "Specify first point: 3,4\n"
            "Command: \n"
            "Command: *Cancel*\n");
}

TEST_F(Commands, DialogLinesGoToTheDialogDriver) {
  std::vector<std::string> lines;
  trlvhost::editor().setDialogLineHandler([&lines](const std::string& l) {
    lines.push_back(l);
    return true;
  });
  // One dialog line comes before a command and the other at ASK's point prompt. Both go to the
  // handler, and the prompt still gets 5,5 as its answer.
  input << "> click 1035" << "ASK" << "> ok" << "5,5";
  runCommands();
  // The handler holds a reference to the local list, so it has to be taken out before this
  // function returns.
  trlvhost::editor().setDialogLineHandler(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"> click 1035", "> ok"}));
  EXPECT_EQ(seen().front(), "point");
}

}  // namespace

namespace {

TEST(DialogActions, AreTakenFromTheInputOnlyWhenTheyComeNext) {
  trlvtest::EditorInput input;
  // The comment line is passed over, and then each call takes a line only if it begins with the
  // prefix. The third call meets "5", returns nothing and leaves it for acedGetInt.
  input << "; the dialog's actions" << "> set 1078 300" << "> ok" << "5";
  EXPECT_EQ(trlvhost::takeInputLineStartingWith(">"), "> set 1078 300");
  EXPECT_EQ(trlvhost::takeInputLineStartingWith(">"), "> ok");
  EXPECT_EQ(trlvhost::takeInputLineStartingWith(">"), std::nullopt);
  int v = 0;
  EXPECT_EQ(acedGetInt("\nValue: ", &v), RTNORM);
  EXPECT_EQ(v, 5);
}

}  // namespace
