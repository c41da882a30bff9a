// The command line's commands.
#include "ed/command_dispatch.h"

#include "cmds/undo_history.h"
#include "ed/command_line.h"
#include "ed/command_stack.h"
#include "ed/editor.h"
#include "ed/editor_vars.h"
#include "docapi.h"
#include "ed/lisp.h"
#include "ed/pick_scene.h"
#include "ed/pickfirst.h"
#include "ed/prompt_engine.h"
#include "ed/prompt_values.h"
#include "platform/host_text.h"
#include "rx/module_loader.h"

namespace trlvhost {
namespace {

// Runs body as the command name: CMDNAMES and the notifications around it. What the
// reactors change when they hear that the command ended or was cancelled belongs to the
// command's undo step, so the step closes after them.
bool runAsCommand(const std::string& globalName, int flags, bool transparent,
                  const std::function<void()>& body) {
  Editor& ed = editor();
  const bool outermost = ed.commands().empty();
  if (outermost && (flags & ACRX_CMD_USEPICKSET) == 0) setPickfirst(std::nullopt);
  ed.commands().push_back({globalName, flags, transparent, false});
  const std::size_t depth = ed.commands().size();
  fireCommandWillStart(globalName.c_str());
  undoCommandWillStart(globalName);
  body();
  ed.closeOpenCommandDeeperThan(depth);  // a dimensioning mode left open by the command's calls
  const bool cancelled = ed.commands().back().cancelled;
  ed.commands().pop_back();
  if (cancelled) {
    fireCommandCancelled(globalName.c_str());
  } else {
    fireCommandEnded(globalName.c_str());
  }
  undoCommandEnded();
  if (outermost) setPickfirst(std::nullopt);
  return !cancelled;
}

}  // namespace

void printUnknownCommand(const std::string& typedWord) {
  commandLineWrite("\nUnknown command \"" + upperAscii(typedWord) + "\".  Press F1 for help.\n");
}

namespace {

// A command the user typed that does not exist: the step fails.
void refuseTypedCommand(const std::string& typedWord) {
  printUnknownCommand(typedWord);
  editor().noteFailedStep("Unknown command \"" + upperAscii(typedWord) + "\"");
}

}  // namespace

bool runCommand(const AcEdCommand& command, bool transparent) {
  AcRxFunctionPtr function = command.functionAddr();
  const auto* registered = dynamic_cast<const RegisteredCommand*>(&command);
  void* module = registered != nullptr ? registered->module() : nullptr;
  return runAsCommand(command.globalName(), command.commandFlags(), transparent, [function, module] {
    // Module code runs in the module's call scope, so that it cannot be unloaded meanwhile.
    std::optional<ModuleCallScope> scope;
    if (module != nullptr) scope.emplace(module);
    function();
  });
}

bool runNamedCommand(const std::string& typedWord) {
  const CommandWord word = splitCommandWord(typedWord);
  if (const AcEdCommand* command = findCommand(word)) return runCommand(*command);
  const std::string lispName = "c:" + word.name;
  if (!word.name.empty() && isLispFunctionDefined(lispName)) {
    return runAsCommand(upperAscii(word.name), ACRX_CMD_MODAL, false,
                        [&lispName] { callLispCommand(lispName); });
  }
  refuseTypedCommand(typedWord);
  return false;
}

void runTransparentCommand(const std::string& typedName) {
  const CommandWord word = splitCommandWord(typedName);
  const AcEdCommand* command = findCommand(word);
  if (command == nullptr) {
    refuseTypedCommand(typedName);
    return;
  }
  if ((command->commandFlags() & ACRX_CMD_TRANSPARENT) == 0) {
    commandLineWrite("\n** That command may not be invoked transparently **\n");
    return;
  }
  if (editor().inTransparentCommand()) {
    commandLineWrite("\n** Nested transparent commands not allowed **\n");
    return;
  }
  runCommand(*command, true);
  if (!editor().commands().empty()) {
    commandLineWrite("\nResuming " + editor().commands().back().globalName + " command.\n");
  }
}

namespace {

// A point answered at "Command:" is a click with no command running: the object under it joins
// the pick-first set, which the next command registered for it receives, and the point becomes
// LASTPOINT, where such a command finds the click. A click on nothing selects nothing.
void pickAtCommandPrompt(const AcGePoint3d& point) {
  const std::vector<SceneItem> items = currentSpaceItemsNear(false, point, editorReal("PICKBOX"));
  const SceneItem* hit = nearestItem(items, point);
  if (hit == nullptr) return;
  setEditorPoint("LASTPOINT", point);
  ads_name entity;
  acdbGetAdsName(entity, hit->id);
  ads_name set;
  const auto& held = pickfirst();
  if (held) {
    const ads_name current = {held->name[0], held->name[1]};
    if (acedSSAdd(entity, current, set) == RTNORM) {
      firePickfirstModified();  // the same set, one more object: those who watch it look again
      return;
    }
  }
  acedSSAdd(entity, nullptr, set);
  setPickfirst(SelectionName{{set[0], set[1]}});
}

}  // namespace

bool runCommandPrompt() {
  editor().closeOpenCommand();  // back at "Command:", nothing stays open
  runQueuedStrings();
  InputFeed* feed = editor().topFeed();
  if (feed == nullptr || feed->exhausted()) return false;
  ReadOptions options;
  options.transparentAllowed = false;
  options.lispAllowed = false;
  const Answer answer = readAnswer("\nCommand: ", options);
  switch (answer.kind) {
    case Answer::Kind::EndOfInput:
      return false;
    case Answer::Kind::Text:
      break;
    case Answer::Kind::Cancel:
      setPickfirst(std::nullopt);  // Esc at "Command:" drops the selection
      return true;
    default:
      return true;
  }
  if (const auto point = pointOfAnswer(answer)) {
    pickAtCommandPrompt(*point);
  } else if (answer.text.front() == '(') {
    runLispLine(answer.text);
  } else {
    runNamedCommand(answer.text);
  }
  return true;
}

}  // namespace trlvhost
