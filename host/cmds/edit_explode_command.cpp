// The host command EXPLODE.
#include "cmds/draw_space.h"
#include "cmds/edit_explode.h"
#include "cmds/edit_selection.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// Explodes each selected entity on its own, so a refusal does not stop the rest, and reports once
// at the end: one width notice however many polylines lost theirs, and a count, so three refusals
// print "3 were not able to be exploded."
void cmdExplode() {
  AcDbDatabase* db = commandDatabase();
  Selection selection;
  if (!selectForEditing(db, selection)) return;
  int refused = 0;
  bool lostWidth = false;
  for (const AcDbObjectId& id : selection.ids) {
    const ExplodeResult result = explodeEntity(id);
    if (result.error != ExplodeError::None) ++refused;
    lostWidth = lostWidth || result.lostWidth;
  }
  if (lostWidth) {
    acutPrintf("\nExploding this polyline has lost width information.\nThe UNDO command will restore it.");
  }
  if (refused > 0) acutPrintf("\n%d %s not able to be exploded.", refused, refused == 1 ? "was" : "were");
}

const HostCommand kExplode("EXPLODE", "EXPLODE", ACRX_CMD_MODAL, &cmdExplode);

}  // namespace
}  // namespace trlvhost
