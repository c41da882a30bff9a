// The slope of the plane a covering's outer contour lies on.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

// Degrees from the horizontal of the polygon's plane (polygonPlane); fallback when the
// polygon spans no plane or a vertical one.
double planeSlopeDegrees(PointNode* polygon, double fallback);

}  // namespace trlv
