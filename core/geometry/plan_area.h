// The signed plan area of a polygon held as a list of points.
#pragma once

#include <vector>

#include "core/geometry/point3.h"

namespace trlv {

// Twice the signed area of the polygon's plan (x, y), positive counter-clockwise.
double twiceSignedArea(const std::vector<Point3>& polygon);

}  // namespace trlv
