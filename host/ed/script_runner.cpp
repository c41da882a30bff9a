// The script runner.
#include "ed/script_runner.h"

#include "ed/command_dispatch.h"
#include "ed/command_line.h"
#include "ed/editor.h"

namespace trlvhost {

ScriptOutcome runInput(InputFeed& feed) {
  Editor& ed = editor();
  const bool pushed = ed.topFeed() != &feed;
  if (pushed) ed.pushFeed(&feed);
  ed.clearInputEnded();
  while (runCommandPrompt()) {
  }
  ScriptOutcome outcome;
  outcome.endedInsideCommand = ed.inputEndedIn();
  ed.clearInputEnded();
  if (pushed) ed.popFeed(&feed);
  endCommandLine();
  return outcome;
}

ScriptOutcome runScript(std::string_view scriptText) {
  ScriptFeed feed(scriptText);
  return runInput(feed);
}

std::string describeScriptEnd(const ScriptOutcome& outcome) {
  if (outcome.ok()) return {};
  return "The input script ended inside the command " + *outcome.endedInsideCommand +
         "; the command was cancelled.";
}

}  // namespace trlvhost
