// TRLVVISEDGE: the edge of a 3DFACE picked at its midpoint, also inside a block, switched
// between visible and invisible.
#include <strings.h>

#include "core/commands/command_handlers.h"
#include "core/geometry/quiet_command.h"
#include "edapi.h"
#include "utilities/common/picks.h"
#include "utilities/faces/face_edges.h"

namespace trlv {

void cmd_VISEDGE() {
  for (;;) {
    PickedEntity picked;
    resbuf* containers = nullptr;
    if (acedNEntSelP("\nSelect the edge you want make invisible:", picked.name, picked.point, 0, picked.xform,
                     &containers) != RTNORM)
      return;
    const bool nested = containers != nullptr;
    acutRelRb(containers);
    ads_point midpoint;
    if (acedOsnap(picked.point, "_MID", midpoint) != RTNORM) {
      acutPrintf("\nThe edge midpoint cannot be found");
      return;
    }
    if (strcasecmp(entityText(picked.name, 0).c_str(), "3DFACE") != 0) {
      acutPrintf("\nEntity is not a 3DFACE");
      continue;
    }
    if (toggleFaceEdge(midpoint, picked.xform, picked.name) && nested) (void)regenQuietly();  // REGEN cannot fail on the current drawing
  }
}

}  // namespace trlv
