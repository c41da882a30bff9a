// A whole input script through the script runner, against its golden transcript (the same
// script the shell runs with --module none).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ed/editor_vars.h"
#include "ed/script_runner.h"
#include "ed/undo_groups.h"
#include "edapi.h"
#include "testing/editor_input.h"
#include "testing/host_fixture.h"

namespace {

std::string dataFile(const char* name) { return std::string(TRLV_TEST_DATA_DIR) + "/" + name; }

TEST(ScriptSession, GivesTheGoldenTranscript) {
  trlvtest::EditorInput fresh;
  const std::string script = trlvhost::test::readFile(dataFile("editor_session.scr"));
  const trlvhost::ScriptOutcome outcome = trlvhost::runScript(script);
  EXPECT_TRUE(outcome.ok());
  trlvhost::test::expectMatchesGolden(trlvtest::transcriptText(),
                                      dataFile("editor_session.transcript"));
  EXPECT_EQ(trlvhost::editorInt("PICKBOX"), 5);
  EXPECT_EQ(trlvhost::undoGroups().closedGroups(), 1);
}

TEST(ScriptSession, EndingInsideACommandIsReported) {
  trlvtest::EditorInput fresh;
  const trlvhost::ScriptOutcome outcome = trlvhost::runScript("SETVAR\nPICKBOX\n");
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(*outcome.endedInsideCommand, "SETVAR");
  EXPECT_EQ(trlvtest::transcriptText(),
            "Command: SETVAR\nEnter variable name: PICKBOX\nEnter new value for PICKBOX <3>: \n");
}

// A command of code that ends without doing its work says why and marks its step failed; the
// script goes on, and its end names the first failure.
void cmdRefuse() {
  acutPrintf("\nNOSUCH.dwg: File not found");
  acedFailStep("\nNOSUCH.dwg: File not found.");
}

TEST(ScriptSession, AStepACommandMarkedFailedFailsTheRun) {
  trlvtest::EditorInput fresh;
  acedRegCmds->addCommand("TEST", "REFUSE", "REFUSE", ACRX_CMD_MODAL, &cmdRefuse);
  const trlvhost::ScriptOutcome outcome = trlvhost::runScript("REFUSE\nSETVAR\nPICKBOX\n4\nREFUSE\n");
  acedRegCmds->removeGroup("TEST");
  ASSERT_FALSE(outcome.ok());
  EXPECT_FALSE(outcome.endedInsideCommand);
  EXPECT_EQ(outcome.failedSteps, (std::vector<std::string>{"NOSUCH.dwg: File not found", "NOSUCH.dwg: File not found"}));
  EXPECT_EQ(trlvhost::describeScriptEnd(outcome),
            "2 steps of the input script failed; the first: NOSUCH.dwg: File not found.");
  EXPECT_EQ(trlvhost::editorInt("PICKBOX"), 4) << "the script went on";
}

}  // namespace
