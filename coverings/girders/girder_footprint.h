// The plan footprint of one girder: its two long sides cut by a covering's contour, the ends
// squared where the two sides end on different contour edges.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

// axis: two plan points the girder's centre line runs through, in the girder's direction.
// contour: a counter-clockwise polygon. Fills c0-c1 (the side at the right of the axis) and
// c2-c3 (the left side), each pair running the axis's way. False when a side meets fewer
// than two contour edge lines or ends beyond the contour (on no edge segment).
bool girderFootprint(const Point3 axis[2], PointNode* contour, double width, Point3 corners[4]);

// The contour edge (start vertex) holding the point (isPointOnSegment), null when none.
PointNode* edgeHolding(PointNode* contour, const Point3& point);

}  // namespace trlv
