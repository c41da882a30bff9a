// One run of the shell.
#include "session.h"

#include <filesystem>

#include "drawing_files.h"
#include "platform/config_folder.h"
#include "rx/exit_status.h"
#include "rx/module_loader.h"
#include "platform/support_path.h"
#include "script_input.h"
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

bool loadTheModule(const std::string& name) {
  if (name == kNoModule) return true;
  ModuleStatus status = loadModule(name);
  return status.ok() || shellError(status.reason);
}

// The drawing, the script and the save, each only when the one before succeeded.
bool workOnTheDrawing(const ShellOptions& o) {
  const bool opened = o.drawing ? openDrawing(*o.drawing) : newDrawing();
  const bool ran = opened && (!o.script || runScript(*o.script));
  if (!o.save) return ran;
  if (!ran) {
    return shellError(*o.save + " not saved: an earlier step failed");
  }
  return saveDrawing(*o.save);
}

}  // namespace

int runSession(const ShellOptions& options) {
  if (std::string error = configureHost(options); !error.empty()) {
    shellError(error);
    return kExitUsage;
  }
  if (!loadTheModule(options.module)) return kExitFailure;
  const bool worked = workOnTheDrawing(options);
  closeDrawings();
  unloadAllModules();
  return worked ? kExitOk : kExitFailure;
}

}  // namespace trlvhost::shell
