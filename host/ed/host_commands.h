// The host's own commands (UNDO, REDRAW, REGEN, SETVAR, and later LINE, MOVE, -LAYER ...):
// C++ functions in the command group "ACAD" that read their answers through the same prompt
// functions as any command, so that the input script and acedCommand answer them alike.
//
// A command's file registers it when the host library loads:
//   const trlvhost::HostCommand kLine("LINE", "LINE", ACRX_CMD_MODAL, &cmdLine);
#pragma once

#include "edapi.h"

namespace trlvhost {

struct HostCommand {
  // Registers the command; a name already held is a fault of the host and aborts.
  HostCommand(const char* globalName, const char* localName, int flags, AcRxFunctionPtr function);
};

}  // namespace trlvhost
