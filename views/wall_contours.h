// The section contours of walls whose cut is closed by other materials: two facing cut lines
// of a wall, no farther apart than the wall thickness, joined at both ends by the cut edges
// of the other groups.
#pragma once

#include <vector>

#include "core/geometry/point_list.h"
#include "views/section_contours.h"

namespace trlv {

// 0 when b does not face a within the limit; else 1 or 2, the side of a that b lies on. b's
// ends are exchanged when it runs against a.
int facingEdgePair(const SectionEdge& a, SectionEdge& b, double limit);
// For each wall group, each pair of its loose edges (touching no other edge of the group)
// that face each other becomes a contour when the edges of the other groups join them at
// both ends; each new contour goes at the front.
void traceWallContours(std::vector<SectionGroup>& groups, double limit, std::vector<PointList>& contours);

}  // namespace trlv
