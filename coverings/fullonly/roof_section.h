// Where a horizontal plane cuts a covering: the pieces of the cut line that lie inside the
// covering's outline.
#pragma once

#include <utility>
#include <vector>

#include "coverings/model/covering_planes.h"

namespace trlv {

using Chord = std::pair<Point3, Point3>;

// The cut of the plane z = height with the covering's plane, crossed with every outline edge
// (the closing edge too; crossings on an edge within drawingTolerance), ordered along the cut
// and joined in pieces wherever the cut runs inside the outline in plan: one chord for a
// convex outline, one per run inside a concave one. None when the planes are parallel or the
// cut misses the outline.
std::vector<Chord> coveringSectionPieces(double height, const CoveringPlane& covering);

}  // namespace trlv
