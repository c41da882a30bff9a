// A pick that lands on a covering's 3D hatch leads to the covering: the hatch lies on the
// covering's top surface, over its edges, so a pick on an edge takes the hatch first.
#pragma once

#include "adsapi.h"

namespace trlv {

// [working drawing] When the entity carries hatch data and a covering finds it as its own
// hatch (by its boundary, as the covering's reader does), entity becomes that covering's
// INSERT and the answer is true; otherwise entity is left as it was.
bool leadHatchToCovering(ads_name entity);

}  // namespace trlv
