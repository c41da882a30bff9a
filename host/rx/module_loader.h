// The module loader: loads modules (shared libraries), checks their API version, delivers the
// host's application messages to their acrxEntryPoint, and unloads them again.
//
// A module is found by name in the module folder ("<name>.so") or by path. It is loaded with
// its symbols kept to itself (RTLD_LOCAL), so a module can be unloaded and loaded again in
// one process and start afresh each time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rxapi.h"

namespace trlvhost {

// A module's app id: the handle of its loaded library. It is the packet of every application
// message the module gets, the argument of unlockApplication and registerAppMDIAware, and it
// names the module to deliverAppMessage.
using AppId = void*;

// The host interface versions a module may be built for (acrxGetApiVersion); the host
// serves both alike.
inline constexpr int kApiVersionRelease18 = 0x120000;
inline constexpr int kApiVersionRelease19 = 0x130000;

struct ModuleInfo {
  std::string name;  // the file name without ".so": "trlv2013"
  std::string path;  // the file loaded
  AppId appId = nullptr;
  int apiVersion = 0;
  bool locked = true;  // a module is locked until it unlocks itself
  bool mdiAware = false;
};

enum class ModuleError {
  None,
  CannotOpen,
  AlreadyLoaded,
  NotAModule,
  UnsupportedVersion,
  InitFailed,
  NotLoaded,
  Locked,
  Running,
  UnloadDeclined,
};

struct ModuleStatus {
  ModuleError error = ModuleError::None;
  std::string reason;  // what to tell the user; empty on success
  bool ok() const { return error == ModuleError::None; }
};

// The file a module name stands for: a name with a '/' is a path, taken as given; any other
// name is the file "<name>.so" in the module folder ("<name>" when it ends in ".so").
std::string modulePath(std::string_view nameOrPath);
// The name a module is known by: its file name without ".so".
std::string moduleName(std::string_view nameOrPath);

// [main thread] Loads the module, checks acrxGetApiVersion and sends kInitAppMsg. A module
// that answers kInitAppMsg with an error is unloaded again. Nothing is printed: the reason of
// a failure is in the status.
ModuleStatus loadModule(std::string_view nameOrPath);
// [main thread] Sends kUnloadAppMsg and unloads the library. Refused while the module is
// locked or its entry point is running, and when it answers kUnloadAppMsg with an error.
// Classes it left in the class dictionary are removed, with a note in the transcript.
ModuleStatus unloadModule(std::string_view nameOrPath);
// [main thread] At quit: sends kUnloadAppMsg to every module, locked or not, the latest
// loaded first, and unloads them all.
void unloadAllModules();

// [main thread] Delivers kLoadDwgMsg or kUnloadDwgMsg to the module target, or to every
// loaded module in load order when target is null, and kInvkSubrMsg to the one module target
// (the module that defined the LISP function). Returns kRetOK when every module answered
// kRetOK; kRetError, with a note in the transcript, when target is not a loaded module, when
// kInvkSubrMsg has no target, or for any other message (the loader alone sends kInitAppMsg
// and kUnloadAppMsg).
AcRx::AppRetCode deliverAppMessage(AcRx::AppMsgCode msg, AppId target = nullptr);
// What runs after a module initialised: the documents send it kLoadDwgMsg for every drawing
// already open, as the platform does for a module loaded into a running session.
using ModuleLoadedHook = void (*)(AppId appId);
void setModuleLoadedHook(ModuleLoadedHook hook);

// The module whose code the host is running (the innermost one): its acrxEntryPoint, or a
// command handler, reactor or LISP function the host calls inside a ModuleCallScope. Null
// when none. Host functions a module calls (acedDefun, newAcRxClass, command registration)
// learn from it who called.
AppId activeModule();

// [main thread] Marks the module appId as running while host code calls into it outside its
// entry point (a command handler, a reactor, a LISP function), so that activeModule names it
// and an unload of it is refused until the call returns.
class ModuleCallScope {
 public:
  explicit ModuleCallScope(AppId appId);
  ~ModuleCallScope();
  ModuleCallScope(const ModuleCallScope&) = delete;
  ModuleCallScope& operator=(const ModuleCallScope&) = delete;
};

std::vector<ModuleInfo> loadedModules();
std::optional<ModuleInfo> findModule(std::string_view nameOrPath);
// Lock and MDI state by app id; false when appId is not a loaded module.
bool setModuleLocked(AppId appId, bool locked);
bool setModuleMDIAware(AppId appId);

// The object of the system registry entry "DynamicLinker". Its loadModule and unloadModule
// print the reason of a failure in the transcript.
AcRxDynamicLinker& dynamicLinker();

}  // namespace trlvhost
