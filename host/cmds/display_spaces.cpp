// The host commands PSPACE and MSPACE: in a layout, work on the sheet itself or inside a
// viewport (CVPORT 1 or the viewport's number).
#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/view_state.h"
#include "docapi.h"
#include "ed/editor_vars.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

void cmdPspace() {
  if (!requireLayout()) return;
  if (editorInt("CVPORT") == 1) {
    acutPrintf("\n** Already in paper space **");
    return;
  }
  setSysVarInternal("CVPORT", 1);
}

void cmdMspace() {
  if (!requireLayout()) return;
  for (const AcDbObjectId& id : layoutViewports(commandDatabase())) {
    AcDbViewport* vp = nullptr;
    if (acdbOpenObject(vp, id, AcDb::kForRead) != Acad::eOk) continue;
    const int number = vp->isOn() ? vp->number() : 0;
    vp->close();
    if (number > 1) {
      setSysVarInternal("CVPORT", number);
      return;
    }
  }
  commandError("\nThere are no active model space viewports.");
}

const HostCommand kPspace("PSPACE", "PSPACE", ACRX_CMD_MODAL, &cmdPspace);
const HostCommand kMspace("MSPACE", "MSPACE", ACRX_CMD_MODAL, &cmdMspace);

}  // namespace
}  // namespace trlvhost
