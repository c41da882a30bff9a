// Where a line meets the plane of a slab's outer contour.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

// [working drawing] The meeting point of the unbounded line through line[0] and line[1]
// with the plane of the covering's distinct outer contour vertices. False when the covering
// has no such plane, the plane is vertical (|c| < EPS), or the line runs parallel to it
// (host tolerance).
bool pointOnSlabPlane(const Point3 line[2], const ads_name covering, Point3& point);

}  // namespace trlv
