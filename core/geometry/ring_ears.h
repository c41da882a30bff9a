// The ear test of the ear cutting on vertex-reference rings.
#pragma once

#include "core/geometry/contour_list.h"

namespace trlv {

// Whether the triangle a, b = next(a), c = next(b) of a counter-clockwise ring is an ear: the
// ring turns left at b (angleBetween(b, c, b, a) < pi), the diagonal a-c lies within the
// angles of the ring at a and at c, and it crosses no edge of the ring (segmentCrossesRing).
bool isRingEar(ContourNode* ring, ContourNode* a);

}  // namespace trlv
