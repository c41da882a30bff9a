// Selecting the entities of one layer by its exact name. Selection filters read layer names
// as wildcard patterns, and floor layer names hold '.', user layer names anything: every
// wildcard character is taken as written.
#pragma once

#include <string>
#include <string_view>

#include "adsapi.h"
#include "core/geometry/selection_helpers.h"

namespace trlv {

// The selection filter of the entities on the layer of exactly that name.
ResbufPtr exactLayerFilter(std::string_view layer);

// [working drawing] Every main entity of model and paper space on the layer of that name
// (letter case ignored, as layer names are). False, and no set, when there is none; the
// caller frees the set.
bool selectOnExactLayer(std::string_view layer, ads_name selection);

// [working drawing] Erases every main entity on the layer of that name.
void eraseOnExactLayer(std::string_view layer);

}  // namespace trlv
