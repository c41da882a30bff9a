// Entities named by their handles, as a room label keeps its polyline.
#pragma once

#include <string>

#include "adsapi.h"

namespace trlv {

// [working drawing] The entity's handle (group 5); empty when it cannot be read.
std::string entityHandle(const ads_name entity);

}  // namespace trlv
