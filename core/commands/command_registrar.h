// The registrar: tells the host every command of the module, once, as the module initialises.
// All commands join the group "TRLV7" and leave together when the group is removed.
#pragma once

#include <span>

#include "core/commands/command_table.h"

namespace trlv {

inline constexpr const char* kCommandGroup = "TRLV7";

// [main thread] Registers the shared rows, then fullOnly (empty for the light edition), then
// the menu command. A name the host refuses (one held by another group) leaves that command
// out; the following rows are still registered.
void registerCommands(std::span<const CommandRow> fullOnly);
// [main thread] Removes the group "TRLV7", and with it every command of the module.
void removeCommands();

}  // namespace trlv
