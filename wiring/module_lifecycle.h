// The module's life as the host's application messages drive it: initialisation at load,
// the set-up and clean-up of each drawing, LISP calls, and the removal of everything at
// unload.
#pragma once

#include <span>

#include "core/commands/command_table.h"
#include "core/lifecycle/module_state.h"
#include "rxapi.h"

namespace trlv {

// What the loadable module passes in: its build, and the rows of the commands of the full
// edition only (none in the light edition).
struct ModuleImage {
  ModuleBuild build;
  std::span<const CommandRow> fullOnlyCommands;
};

// [main thread] The handling of one application message; kRetOK for every message except a
// load into a host that lacks a class the module binds (then it says so and does not start)
// and an unload while an open drawing holds the module's records (then it says so and stays).
AcRx::AppRetCode handleAppMessage(AcRx::AppMsgCode msg, void* appId, const ModuleImage& image);

// [main thread] Binds the host, registers the runtime classes, creates the reactors (setting
// up the drawings already open) and registers the commands. False, with nothing registered,
// when the host lacks a class the module binds.
bool initModule(const ModuleImage& image);
// [main thread] Deletes the classes, removes the commands and the reactors.
void unloadModule();

// [drawing load] Defines the LISP functions, converts a release-5 drawing and strips the
// "ASC_BOUNDS" data.
void loadDrawing();
// [drawing unload] Undefines the LISP functions.
void unloadDrawing();

}  // namespace trlv
