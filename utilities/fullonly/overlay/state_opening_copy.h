// The overlay copy of an opening: the opening copied by the displacement of its state onto
// the insertion point, its block drawn again in plan only, on one overlay layer.
#pragma once

#include <string>

#include "core/layers/layer_catalogue.h"
#include "utilities/fullonly/overlay/state_openings.h"

namespace trlv {

// How the overlay redraws its copies of openings.
struct OpeningCopyStyle {
  const PXR_LAYERC* catalogue = nullptr;
  double unitFactor = 1.0;
  bool keepOpeningSettings = false;  // else the copies show every section state
};

// [in a command] Copies the tag's opening from its insertion point by insertion -
// reference (in plan) and rebuilds the copy's block with its 2D layers all on the layer. A
// copy whose definition cannot be rebuilt keeps the opening's block as it was copied; a
// copy the host refuses is not made.
void copyStateOpening(const StateOpening& tag, const Point3& insertion, const Point3& reference,
                      const std::string& layer, const OpeningCopyStyle& style);

}  // namespace trlv
