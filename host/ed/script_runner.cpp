// The script runner.
#include "ed/script_runner.h"

#include "ed/command_dispatch.h"
#include "ed/command_line.h"
#include "ed/editor.h"
#include "ui/dialog_driver.h"

namespace trlvhost {

ScriptOutcome runInput(InputFeed& feed) {
  Editor& ed = editor();
  std::optional<FeedScope> scope;
  // The scope is made only when the feed is not already on top; the optional keeps it until the
  // function returns.
  if (ed.topFeed() != &feed) scope.emplace(feed);
  ed.clearInputEnded();
  // Both lists can hold entries from before this run, so their sizes mark where it starts: with 2
  // failed steps before and 5 after, the outcome gets the last 3.
  const std::size_t failuresBefore = dialogDriver().failures().size();
  const std::size_t failedStepsBefore = ed.failedSteps().size();
  while (runCommandPrompt() && dialogDriver().failures().size() == failuresBefore) {
  }
  ScriptOutcome outcome;
  if (dialogDriver().failures().size() > failuresBefore) {
    outcome.dialogFailure = dialogDriver().failures().back();
  } else if (const DialogAction* left = dialogDriver().firstPending()) {
    // Reached only when the run added no failure of its own; an action still pending then counts
    // as one.
    dialogDriver().fail("'" + describeAction(*left) + "' was never played: no dialog took it");
    outcome.dialogFailure = dialogDriver().failures().back();
  }
  // Must be read before the clearInputEnded() below.
  outcome.endedInsideCommand = ed.inputEndedIn();
  outcome.failedSteps.assign(ed.failedSteps().begin() + failedStepsBefore, ed.failedSteps().end());
  ed.clearInputEnded();
  endCommandLine();
  return outcome;
}

ScriptOutcome runScript(std::string_view scriptText) {
  ScriptFeed feed(scriptText);
  return runInput(feed);
}

std::string describeScriptEnd(const ScriptOutcome& outcome) {
  if (outcome.ok()) return {};
  if (outcome.dialogFailure) return "The dialog script failed: " + *outcome.dialogFailure;
  // ok() was false and the other two fields are unset, so failedSteps has at least one entry for
  // front().
  if (!outcome.endedInsideCommand) {
    const std::size_t n = outcome.failedSteps.size();
    return (n == 1 ? std::string("A step") : std::to_string(n) + " steps") +
           " of the input script failed; the first: " + outcome.failedSteps.front() + ".";
  }
  return "The input script ended inside the command " + *outcome.endedInsideCommand +
         "; the command was cancelled.";
}

}  // namespace trlvhost
