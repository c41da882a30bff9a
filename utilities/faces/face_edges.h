// The visibility of the edges of a 3DFACE: group 70 holds one invisible bit per edge, bit 1
// for the edge from corner 1 to 2 up to bit 8 for the edge from corner 4 back to 1.
#pragma once

#include "adsapi.h"

namespace trlv {

// The edge (0 to 3) whose corners' distances to the point exceed its length the least: the
// edge the point lies on, or nearest to it in that sense (ties: the lower edge).
int edgeNearest(const ads_point corners[4], const ads_point point);

// [working drawing] Switches the visibility of the 3DFACE's edge nearest the point (world
// coordinates), its corners taken to the world by the nesting transformation of a pick.
// False when the face cannot be read or written.
bool toggleFaceEdge(const ads_point point, const ads_matrix xform, const ads_name face);

}  // namespace trlv
