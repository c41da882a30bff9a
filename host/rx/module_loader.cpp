// The module loader: the loaded modules, their lifecycle messages and their unloading.
#include "rx/module_loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

#include "rx/class_dictionary.h"
#include "transcript.h"

namespace trlvhost {
namespace {

using EntryPointFn = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);
using ApiVersionFn = int (*)();

// Keeps the loaded modules in one list and takes each through its life: open the library, check
// its exports, send kInitAppMsg, and later send kUnloadAppMsg and release it. Messages go through
// send, which also puts the module on the stack of running ones; that stack answers activeModule
// and keeps unloadModule from removing code still in use. The dlopen handle is the module's
// identity. Code that calls into a module keeps this id or a copy of ModuleInfo, because the call
// may change the list.
struct LoadedModule {
  ModuleInfo info;
  EntryPointFn entryPoint = nullptr;
};

struct LoaderState {
  std::vector<LoadedModule> modules;  // in load order
  std::vector<AppId> running;         // modules whose code is on the call stack, innermost last
  // Null means that nobody is told about loaded modules.
  ModuleLoadedHook loadedHook = nullptr;
};

LoaderState& state() {
  static LoaderState instance;
  return instance;
}

void note(const std::string& text) { transcript().write("\n" + text); }

// The longest result for a 32-bit value is "0x", eight digits and the closing zero, eleven bytes,
// so the buffer is large enough.
std::string hex(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
  return text;
}

// The pointer goes into the vector and is good only until a module is added or removed; do not
// hold it across a call into a module.
LoadedModule* findLoaded(AppId appId) {
  for (LoadedModule& m : state().modules) {
    if (m.info.appId == appId) return &m;
  }
  return nullptr;
}

LoadedModule* findLoadedByName(const std::string& name) {
  for (LoadedModule& m : state().modules) {
    if (m.info.name == name) return &m;
  }
  return nullptr;
}

// Searches the whole stack, not just its top: when module A causes a call into B, A is still
// running although B is innermost.
bool isRunning(AppId appId) {
  const auto& running = state().running;
  return std::find(running.begin(), running.end(), appId) != running.end();
}

// Sends one message to a loaded module; the module is looked up anew because an entry point
// may load or unload other modules.
AcRx::AppRetCode send(AppId appId, AcRx::AppMsgCode msg) {
  LoadedModule* module = findLoaded(appId);
  if (module == nullptr) return AcRx::kRetError;
  // Copied out before the call, because the entry point may load another module and so move the
  // list entries.
  EntryPointFn entryPoint = module->entryPoint;
  // Has to live until the entry point returns: classes registered meanwhile are credited to this
  // module through activeModule.
  ModuleCallScope running(appId);
  return entryPoint(msg, appId);
}

ModuleStatus failure(ModuleError error, std::string reason) {
  return ModuleStatus{error, std::move(reason)};
}

// Only these two values pass; a number between or above them is refused.
bool isServedVersion(int version) {
  return version == kApiVersionRelease18 || version == kApiVersionRelease19;
}

// Classes a module forgot to delete would keep its pseudo-constructors after unload.
void removeLeftClasses(const ModuleInfo& info) {
  for (const std::string& name : removeModuleClasses(info.appId)) {
    note("Module " + info.name + " left class " + name + " registered; it was removed");
  }
}

// Runs after the module has left the list, so a failed dlclose is only noted and the module still
// counts as unloaded.
void closeLibrary(const ModuleInfo& info) {
  if (dlclose(info.appId) != 0) {
    note("Module " + info.name + " could not be unloaded: " + dlerror());
    return;
  }
  // A library marked not to be unloaded (unique symbols, a nodelete flag) stays mapped, and
  // its static data would survive into the next load.
  if (void* resident = dlopen(info.path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
    (void)dlclose(resident);  // drops the reference the check added
    note("Module " + info.name + " stays in memory after unload; its static data is kept");
  }
}

void forget(AppId appId) {
  auto& modules = state().modules;
  modules.erase(std::remove_if(modules.begin(), modules.end(),
                               [appId](const LoadedModule& m) { return m.info.appId == appId; }),
                modules.end());
}

// Finishes an unload once the module has had kUnloadAppMsg.
void release(const ModuleInfo& info) {
  // The order matters. Class descriptors go first, while the library with their
  // pseudo-constructors is still mapped, then the list entry, and the library last. The callers
  // pass a copy of the info, since forget erases the entry it came from.
  removeLeftClasses(info);
  forget(info.appId);
  closeLibrary(info);
}

// Opens the library and reads its two exports; the handle is closed again on failure.
ModuleStatus openModule(LoadedModule& module) {
  ModuleInfo& info = module.info;
  // RTLD_NOW makes a missing symbol fail here instead of in the middle of a later call, and
  // RTLD_LOCAL keeps the module's symbols from serving libraries loaded after it.
  info.appId = dlopen(info.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (info.appId == nullptr) {
    return failure(ModuleError::CannotOpen, "Cannot load module " + info.name + ": " + dlerror());
  }
  // dlopen returns the same handle for a library that is already open, so this catches one file
  // reached under two names, for example through a symbolic link, which the name check in
  // loadModule lets pass.
  if (findLoaded(info.appId) != nullptr) {
    (void)dlclose(info.appId);  // only drops the reference this dlopen added
    return failure(ModuleError::AlreadyLoaded, "Module " + info.name + " is already loaded");
  }
  auto apiVersion = reinterpret_cast<ApiVersionFn>(dlsym(info.appId, "acrxGetApiVersion"));
  module.entryPoint = reinterpret_cast<EntryPointFn>(dlsym(info.appId, "acrxEntryPoint"));
  ModuleStatus status;
  if (apiVersion == nullptr || module.entryPoint == nullptr) {
    status = failure(ModuleError::NotAModule,
                     "Cannot load " + info.path + ": it is not a module (" +
                         (apiVersion == nullptr ? "acrxGetApiVersion" : "acrxEntryPoint") +
                         " is missing)");
  } else {
    // Asked before any message is sent, so a module built for another interface never has its
    // entry point called.
    info.apiVersion = apiVersion();
    if (!isServedVersion(info.apiVersion)) {
      status = failure(ModuleError::UnsupportedVersion,
                       "Cannot load module " + info.name + ": it was built for host interface " +
                           hex(info.apiVersion) + "; this host serves " +
                           hex(kApiVersionRelease18) + " and " + hex(kApiVersionRelease19));
    }
  }
  // Its status is dropped: the host never calls into a library that failed to close.
  if (!status.ok()) (void)dlclose(info.appId);
  return status;
}

}  // namespace

std::string modulePath(std::string_view nameOrPath) {
  std::string name(nameOrPath);
  // A name with a slash is taken as a path exactly as written, without the module folder or an
  // added ".so".
  if (name.find('/') != std::string::npos) return name;
  // "abc" and "abc.so" both give abc.so in the module folder. The length check keeps a bare ".so"
  // from counting as a name with a suffix.
  const bool hasSuffix = name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0;
  return std::string(TRLV_MODULE_DIR) + "/" + name + (hasSuffix ? "" : ".so");
}

// Gives the key under which a module is listed: "/x/abc.so", "abc.so" and "abc" all become "abc".
// Two files of the same name in different folders therefore cannot be loaded together.
std::string moduleName(std::string_view nameOrPath) {
  std::string name(nameOrPath);
  const auto slash = name.rfind('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0) name.resize(name.size() - 3);
  return name;
}

ModuleStatus loadModule(std::string_view nameOrPath) {
  LoadedModule module;
  module.info.name = moduleName(nameOrPath);
  module.info.path = modulePath(nameOrPath);
  if (module.info.name.empty()) return failure(ModuleError::CannotOpen, "No module name given");
  if (findLoadedByName(module.info.name) != nullptr) {
    return failure(ModuleError::AlreadyLoaded, "Module " + module.info.name + " is already loaded");
  }
  if (ModuleStatus opened = openModule(module); !opened.ok()) return opened;
  // Copied because the next line moves the module away, and because the entry point may change the
  // list while the info is still needed.
  const ModuleInfo info = module.info;
  // The module must be in the list before kInitAppMsg, as send finds it there by its id.
  state().modules.push_back(std::move(module));
  if (send(info.appId, AcRx::kInitAppMsg) != AcRx::kRetOK) {
    // A module that failed to start gets no kUnloadAppMsg; its classes, list entry and library are
    // cleared away at once.
    release(info);
    return failure(ModuleError::InitFailed, "Module " + info.name + " failed to initialise");
  }
  // The hook is called only after a successful start, when the module is listed and its entry
  // point has returned.
  if (state().loadedHook != nullptr) state().loadedHook(info.appId);
  return {};
}

void setModuleLoadedHook(ModuleLoadedHook hook) { state().loadedHook = hook; }

ModuleStatus unloadModule(std::string_view nameOrPath) {
  const std::string name = moduleName(nameOrPath);
  LoadedModule* module = findLoadedByName(name);
  if (module == nullptr) {
    return failure(ModuleError::NotLoaded, "Module " + name + " is not loaded");
  }
  const ModuleInfo info = module->info;
  // Closing the library now would unmap code that the call stack still has to return to.
  if (isRunning(info.appId)) {
    return failure(ModuleError::Running, "Module " + name + " cannot be unloaded while it runs");
  }
  if (info.locked) {
    return failure(ModuleError::Locked, "Module " + name + " is locked and cannot be unloaded");
  }
  // The module is asked last, after the host's own refusals, so it never gets kUnloadAppMsg for an
  // unload that the host then turns down. Any answer but kRetOK leaves it loaded.
  if (send(info.appId, AcRx::kUnloadAppMsg) != AcRx::kRetOK) {
    return failure(ModuleError::UnloadDeclined, "Module " + name + " declined to unload");
  }
  release(info);
  return {};
}

// Unloads from the newest to the oldest, so a module goes before those it was loaded after. Locks
// are not looked at here. The list is read afresh on each turn because an entry point may change
// it, and release removes the entry so that the loop moves on.
void unloadAllModules() {
  while (!state().modules.empty()) {
    const ModuleInfo info = state().modules.back().info;
    // The host is quitting: a module that answers with an error is unloaded all the same.
    (void)send(info.appId, AcRx::kUnloadAppMsg);
    release(info);
  }
}

// Passes on the two drawing messages, to one module or with a null target to all, and kInvkSubrMsg
// to one module only. Load and unload messages are refused, since sending them here would bypass
// the bookkeeping of loadModule and unloadModule.
AcRx::AppRetCode deliverAppMessage(AcRx::AppMsgCode msg, AppId target) {
  const bool drawingMessage = msg == AcRx::kLoadDwgMsg || msg == AcRx::kUnloadDwgMsg;
  if (!drawingMessage && msg != AcRx::kInvkSubrMsg) {
    note("deliverAppMessage(): message " + std::to_string(msg) + " is sent by the loader only");
    return AcRx::kRetError;
  }
  if (target == nullptr && msg == AcRx::kInvkSubrMsg) {
    note("deliverAppMessage(): a function call goes to the module that defined the function");
    return AcRx::kRetError;
  }
  if (target != nullptr && findLoaded(target) == nullptr) {
    note("deliverAppMessage(): the target is not a loaded module");
    return AcRx::kRetError;
  }
  // The ids are gathered first because a receiver may load or unload modules, which would upset a
  // loop over the list itself. A module loaded during the delivery does not get this message.
  std::vector<AppId> receivers;
  if (target != nullptr) {
    receivers.push_back(target);
  } else {
    for (const LoadedModule& m : state().modules) receivers.push_back(m.info.appId);
  }
  AcRx::AppRetCode result = AcRx::kRetOK;
  for (AppId receiver : receivers) {
    // A module that an earlier receiver unloaded gets nothing more.
    if (findLoaded(receiver) == nullptr) continue;
    // One failure makes the whole result kRetError, but the remaining modules still get the
    // message.
    if (send(receiver, msg) != AcRx::kRetOK) result = AcRx::kRetError;
  }
  return result;
}

ModuleCallScope::ModuleCallScope(AppId appId) { state().running.push_back(appId); }
// Removes the top entry without looking at its id, so scopes must end in the reverse order of
// their start, as local variables do.
ModuleCallScope::~ModuleCallScope() { state().running.pop_back(); }

// Names the innermost module, or null when no module code runs; newAcRxClass records it as the
// owner of a new class.
AppId activeModule() {
  const auto& running = state().running;
  return running.empty() ? nullptr : running.back();
}

// Returns copies in load order, which stay usable after modules come and go but do not follow
// later changes.
std::vector<ModuleInfo> loadedModules() {
  std::vector<ModuleInfo> infos;
  for (const LoadedModule& m : state().modules) infos.push_back(m.info);
  return infos;
}

std::optional<ModuleInfo> findModule(std::string_view nameOrPath) {
  const LoadedModule* module = findLoadedByName(moduleName(nameOrPath));
  if (module == nullptr) return std::nullopt;
  return module->info;
}

// Only sets the flag, which unloadModule checks. The result is false when the id belongs to no
// loaded module.
bool setModuleLocked(AppId appId, bool locked) {
  LoadedModule* module = findLoaded(appId);
  if (module == nullptr) return false;
  module->info.locked = locked;
  return true;
}

bool setModuleMDIAware(AppId appId) {
  LoadedModule* module = findLoaded(appId);
  if (module == nullptr) return false;
  module->info.mdiAware = true;
  return true;
}

}  // namespace trlvhost
