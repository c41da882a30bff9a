// The script runner: a whole input script through the editor, "Command:" after "Command:",
// until the input ends. The shell calls it with the script file's text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ed/input_feed.h"

namespace trlvhost {

struct ScriptOutcome {
  // The input ended while this command was running: it was cancelled.
  std::optional<std::string> endedInsideCommand;
  // The '>' lines got out of step with the dialogs: the script stopped at that command.
  std::optional<std::string> dialogFailure;
  // The steps that failed and said so (unknown commands, LISP errors ...); the input went on.
  std::vector<std::string> failedSteps;
  bool ok() const { return !endedInsideCommand && !dialogFailure && failedSteps.empty(); }
};

// Runs the input of the feed (the bottom feed of the editor while it runs).
ScriptOutcome runInput(InputFeed& feed);
ScriptOutcome runScript(std::string_view scriptText);

// What the shell says about an outcome that is not ok: "The input script ended inside the
// command LINE; the command was cancelled."
std::string describeScriptEnd(const ScriptOutcome& outcome);

}  // namespace trlvhost
