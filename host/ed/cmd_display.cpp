// The host commands REDRAW and REGEN.
#include "ed/command_line.h"
#include "ed/graphics_log.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

void cmdRedraw() {
  // Mode 0 with no entity always succeeds.
  acedRedraw(nullptr, 0);
}

void cmdRegen() {
  commandLineWrite("\nRegenerating model.\n");
  GraphicsEntry e;
  e.kind = GraphicsEntry::Kind::Regen;
  graphicsLog().add(std::move(e));
}

const HostCommand kRedraw("REDRAW", "REDRAW", ACRX_CMD_TRANSPARENT, &cmdRedraw);
const HostCommand kRegen("REGEN", "REGEN", ACRX_CMD_MODAL, &cmdRegen);

}  // namespace
}  // namespace trlvhost
