// Host commands run by the module with CMDECHO 0, so that their prompts and answers stay off
// the command line; CMDECHO is restored after them.
#pragma once

#include "core/geometry/sysvar_helpers.h"
#include "edapi.h"

namespace trlv {

// [in a command] acedCommand of the (type, value) pairs, the closing 0 added; its status.
template <class... Args>
int runQuietCommand(Args... args) {
  ScopedIntSysVar echo("CMDECHO", 0);
  return acedCommand(args..., 0);
}

// [in a command] "_REGEN", quietly.
inline int regenQuietly() { return runQuietCommand(RTSTR, "_REGEN"); }

}  // namespace trlv
