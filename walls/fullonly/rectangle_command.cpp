// The command RECTANGL: rectangle walls by their diagonal, without options.
#include "core/fullonly/full_command_handlers.h"
#include "edapi.h"
#include "walls/drawing/rectangle_walls.h"

namespace trlv {

void cmd_RECTANGL() {
  RectangleSession session;
  for (;;) {
    ads_point first, corner;
    if (acedGetPoint(nullptr, "\nSpecify the first endpoint of the diagonal:", first) != RTNORM) return;
    acedInitGet(RSG_NONULL, nullptr);
    if (acedGetCorner(first, "\nSpecify the second endpoint of the diagonal:", corner) != RTNORM) return;
    session.drawDiagonal(first, corner);
  }
}

}  // namespace trlv
