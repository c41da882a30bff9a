// WHOLE: an opening of the profile the user drew, inserted in a straight wall.
#include "core/commands/command_handlers.h"
#include "edapi.h"
#include "walls/model/contour_pickers.h"
#include "walls/openings/wall_hole.h"

namespace trlv {

void cmd_WHOLE() {
  int ok = 0;
  PointList contour(selectContourEntities(ok, "\nSelect the profile:", 0, true));
  if (!contour) return;
  acedInitGet(RSG_NONULL, nullptr);
  ads_point base;
  if (acedGetPoint(nullptr, "\nSpecify the insertion point of the opening:", base) != RTNORM) return;
  const CFOROMURO hole(contour.release(), {base[0], base[1], base[2]});
  WriteHoleDefinition(hole);
}

}  // namespace trlv
