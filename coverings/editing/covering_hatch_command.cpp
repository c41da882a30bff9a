// HROOF: the hatch of a covering's top surface put on again, or for the first time.
#include "core/commands/command_handlers.h"
#include "coverings/editing/covering_hatch_choice.h"
#include "coverings/model/covering_model.h"
#include "coverings/model/hatch_covering.h"
#include "edapi.h"
#include "utilities/hatch/hatch_engine.h"
#include "walls/editing/wall_line_edits.h"

namespace trlv {

void cmd_HROOF() {
  ads_name entity;
  Point3 at;
  if (pickEntity("\nSelect slab or profile you want apply the hatch model:", entity, at) != RTNORM) return;
  leadHatchToCovering(entity);
  CFALDA covering;
  double elevation = 0.0;
  if (!covering.readXdata(entity, elevation)) {
    acutPrintf("\nThe selected object is not a slab");
    return;
  }
  if (covering.contours == nullptr || countNodes(covering.contours->head) < 3) return;
  const CoveringHatchSettings s = coveringHatchSettings(covering, elevation);
  const double offset = covering.verticalThickness();
  // The hatch found goes only once the new one lies on the covering: a refused pattern or
  // scale must not leave the covering bare.
  if (!createHatch3D(covering.contours, s.layer.c_str(), &s.angle, &s.scale, &offset, s.pattern.c_str(),
                     static_cast<HatchKind>(s.kind)))
    return;
  if (covering.hatchKind != 0) acdbEntDel(covering.hatchEntity);
}

}  // namespace trlv
