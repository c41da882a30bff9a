// The union steps that clean the shadow polygons falling on one receiving group into outlines
// that do not overlap: degenerate ones dropped, stretches inside a neighbour trimmed, polygons
// sharing boundary stretches merged, overlapping ones replaced by the outline of their union.
//
// Polygons are compared in plan with the wide tolerance (samePointXY); each step works in
// place and frees the polygons it drops. A pair whose union would enclose a hole stays as it
// was: an outline cannot hold it.
#pragma once

#include "views/shadow_entry.h"

namespace trlv {

// Removes collinear vertices from every polygon; frees polygons left with fewer than three
// vertices and entries left without polygons. Returns the new head.
ShadowEntry* pruneShadowPolygons(ShadowEntry* entries);
// Each returns the new head of one entry's polygon list.
ContourNode* trimOverlappingShadows(ContourNode* polygons);
ContourNode* mergeAdjacentShadows(ContourNode* polygons);
ContourNode* uniteOverlappingShadows(ContourNode* polygons);

}  // namespace trlv
