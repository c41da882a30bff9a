// TRLVNEWLEN: a wall line given a new length, its endpoint nearer the pick fixed.
#include "adsgeom.h"
#include "core/fullonly/full_command_handlers.h"
#include "utilities/fullonly/lines/wall_lines.h"

namespace trlv {

// Loops over pick, length and write: the endpoint nearer the pick stays and the other slides along
// the line's own plan direction. A missed or refused pick and a bare Enter start the next round; a
// cancel or another pick error ends the command.
void cmd_NEWLEN() {
  for (;;) {
    WallLine line;
    ads_point pick;
    const LinePick picked = pickWallLine("\nSelect the line near the unchanging endpoint:", nullptr, line, pick);
    if (picked == LinePick::Cancelled || picked == LinePick::Failed) return;
    if (picked != LinePick::Picked) continue;
    ads_point fixed, moving;
    splitAtNearerEnd(line, pick, fixed, moving);
    double length = acutDistance(fixed, moving);
    int status;
    {
      SegmentHighlight shown(fixed, moving);
      status = askLength("\nNew line length:", fixed, true, length);
    }
    if (status == RTCAN) return;
    if (status != RTNORM) continue;
    ads_point moved;
    acutPolar(fixed, acutAngle(fixed, moving), length, moved);
    // Only this line is written; walls that met the moving end stay where they were.
    writeMovedEnd(line, fixed, moved);
  }
}

}  // namespace trlv
