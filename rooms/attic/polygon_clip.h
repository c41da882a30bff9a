// The part of a room that one roof pitch covers.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

// The common region of two counter-clockwise outlines in plan, as a new polygon the caller
// owns; null when they share none. Crossings of their edges become vertices of both; a vertex
// on the other outline's boundary (pointInPolygonArea) counts as inside it, so a pitch sharing
// an edge with the room covers what lies on its side. One region is traced even when the
// outlines share several; a region of fewer than three vertices (outlines that only touch)
// is none. Neither outline is changed.
PointNode* clipPolygonToPolygon(const PointNode* pitch, const PointNode* room);

}  // namespace trlv
