// Whether a rebuilding made a new entity: the drawing's last entity before and after.
#pragma once

#include "adsapi.h"

namespace trlv {

// [working drawing] The last entity of the drawing; both halves 0 when it has none.
void lastEntity(ads_name last);

// [working drawing] Whether an entity was made since `before` was the last one.
bool madeSince(const ads_name before);

}  // namespace trlv
