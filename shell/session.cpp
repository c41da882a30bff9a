// One run of the shell.
#include "session.h"

#include <filesystem>

#include "drawing_files.h"
#include "ed/editor.h"
#include "ed/script_runner.h"
#include "platform/config_folder.h"
#include "rx/exit_status.h"
#include "rx/module_loader.h"
#include "platform/support_path.h"
#include "script_input.h"
#include "ui/dialog_driver.h"
#include "shell_error.h"

namespace trlvhost::shell {
namespace {

namespace fs = std::filesystem;

std::string absolute(const std::string& folder) {
  std::error_code error;
  fs::path full = fs::absolute(folder, error);
  return (error ? fs::path(folder) : full).lexically_normal().string();
}

// The folders go to the host before the module loads, so that it finds its support files;
// the save target is checked before any work is done that it would lose.
std::string configureHost(const ShellOptions& o) {
  for (const std::string& folder : o.supportFolders) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return "--support: no such folder: " + folder;
    addSupportFolder(absolute(folder));
  }
  if (o.configFolder) {
    std::error_code error;
    if (fs::exists(*o.configFolder, error) && !fs::is_directory(*o.configFolder, error)) {
      return "--config: " + *o.configFolder + " is not a folder";
    }
    setConfigFolder(absolute(*o.configFolder));
  }
  if (o.save) {
    std::string problem = saveTargetProblem(*o.save);
    if (!problem.empty()) return "--save: " + problem;
  }
  return {};
}

// The module loaded, the script's '>' lines for the dialogs it opened meanwhile played.
bool loadTheModule(const std::string& name) {
  if (name == kNoModule) return true;
  const std::size_t failuresBefore = dialogDriver().failures().size();
  ModuleStatus status = loadModule(name);
  if (!status.ok()) return shellError(status.reason);
  if (dialogDriver().failures().size() == failuresBefore) return true;
  ScriptOutcome outcome;
  outcome.dialogFailure = dialogDriver().failures().back();
  return shellError(describeScriptEnd(outcome));
}

// The save, when every step before it succeeded.
bool saveAfter(const ShellOptions& o, bool worked) {
  if (!o.save) return worked;
  if (!worked) return shellError(*o.save + " not saved: an earlier step failed");
  return saveDrawing(*o.save);
}

// The drawing, the script and the save, each only when the one before succeeded.
bool workOnTheDrawing(const ShellOptions& o, ScriptFeed& script) {
  const bool opened = o.drawing ? openDrawing(*o.drawing) : newDrawing();
  return saveAfter(o, opened && (!o.script || runScriptFeed(script)));
}

}  // namespace

int runSession(const ShellOptions& options) {
  if (std::string error = configureHost(options); !error.empty()) {
    shellError(error);
    return kExitUsage;
  }
  // The script is read first and is the editor's input from the module's load on, so that it
  // can answer the dialogs that open while the module starts (its start-up notice).
  const std::optional<std::string> text =
      options.script ? readScript(*options.script) : std::optional<std::string>("");
  if (!text) {
    saveAfter(options, false);
    return kExitFailure;
  }
  ScriptFeed script(*text);
  const FeedScope input(script);
  if (!loadTheModule(options.module)) return kExitFailure;
  const bool worked = workOnTheDrawing(options, script);
  closeDrawings();
  unloadAllModules();
  return worked ? kExitOk : kExitFailure;
}

}  // namespace trlvhost::shell
