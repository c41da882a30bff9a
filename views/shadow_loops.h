// The outline linked from the boundary edges of two shadow polygons, made into outlines that
// neither cross nor touch themselves: split where it comes back to one of its vertices, and
// refused where such a loop goes round a hole.
#pragma once

#include <vector>

#include "core/geometry/plan_area.h"
#include "core/geometry/point3.h"

namespace trlv {

using Loop = std::vector<Point3>;

// The counter-clockwise loops of the outline, split where it comes back to one of its vertices
// (coincideNarrow); loops of no area are dropped. False when a loop turns clockwise (the
// outline goes round a hole) or when two edges of a loop meet anywhere but at the vertex they
// share.
bool outlineLoops(const Loop& outline, std::vector<Loop>& loops);

}  // namespace trlv
