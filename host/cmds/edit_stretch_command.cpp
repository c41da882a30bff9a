// The host command STRETCH, under the names the platform's editions give it.
#include "cmds/draw_space.h"
#include "cmds/edit_displacement.h"
#include "cmds/edit_selection.h"
#include "cmds/edit_stretch.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

void cmdStretch() {
  AcDbDatabase* db = commandDatabase();
  acutPrintf("\nSelect objects to stretch by crossing-window or crossing-polygon...");
  Selection selection;
  if (!selectForEditing(db, selection)) return;
  AcGeVector3d move;
  if (askDisplacement(move) != RTNORM) return;
  // Without a crossing window nothing is stretched, as on the platform.
  if (!selection.crossing) return;
  reportRefused(stretchEntities(selection.ids, *selection.crossing, move));
}

const HostCommand kStretch("STRETCH", "STRETCH", ACRX_CMD_MODAL, &cmdStretch);
// The Italian and the German edition's names.
const HostCommand kStira("STIRA", "STIRA", ACRX_CMD_MODAL, &cmdStretch);
const HostCommand kStrecken("STRECKEN", "STRECKEN", ACRX_CMD_MODAL, &cmdStretch);

}  // namespace
}  // namespace trlvhost
