// From a covering's hatch to the covering.
#include "coverings/model/hatch_covering.h"

#include "core/geometry/xdata_names.h"
#include "coverings/model/application_entities.h"
#include "coverings/model/covering_model.h"

namespace trlv {

bool leadHatchToCovering(ads_name entity) {
  const resbuf* app = nullptr;
  // Tested first, so a pick on anything but a hatch costs no reading of the coverings.
  if (!applicationData(entity, xdata::kParametricHatch, app)) return false;
  for (const HeldEntityName& candidate : entitiesWithApplication(xdata::kCovering, true)) {
    CFALDA covering;
    double elevation = 0.0;
    if (!covering.readXdata(candidate.ads(), elevation) || covering.hatchKind == 0) continue;
    // An ads_name is an array of two numbers, and both must match for the same entity.
    if (covering.hatchEntity[0] != entity[0] || covering.hatchEntity[1] != entity[1]) continue;
    entity[0] = candidate.name[0];
    entity[1] = candidate.name[1];
    return true;
  }
  return false;
}

}  // namespace trlv
