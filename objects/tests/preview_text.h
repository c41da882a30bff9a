// Previews and points as the short texts the jig tests compare.
#pragma once

#include <string>

#include "core/geometry/point3.h"
#include "ed/graphics_log.h"

namespace trlv::test {

// "x,y" with the coordinates rounded to 1e-6 (never "-0").
std::string pointText(const Point3& p);

// The segments of a preview as "x,y-x,y" joined by "; ", each followed by " cC" (its colour)
// when withColours.
std::string previewText(const trlvhost::GraphicsEntry& preview, bool withColours);

}  // namespace trlv::test
