// Faces of plane regions: an outline with its holes joined into one loop, and that loop cut
// into triangles written as 3DFACE entities with their inner edges invisible.
#pragma once

#include "core/geometry/contour_list.h"
#include "core/geometry/matrix4.h"

namespace trlv {

// The outer polygon first, its holes after it: a ring of references to the contours'
// vertices that walks the outline and enters each hole through a bridge edge. The contours
// keep their points; the ring is the caller's (or triangulateToFaces'). Null when the outer
// polygon has fewer than three vertices.
ContourNode* joinHolesToOutline(ContourNode* contours);

// [working drawing] Cuts the ring (counter-clockwise in the plane's coordinates) into
// triangles and makes one 3DFACE per triangle on the layer, colour 256, corners 10 to 12
// mapped by the matrix, 13 equal to 10, 70 = 8 plus 1, 2 and 4 for the first, second and
// third edge unless it runs along a contour from a vertex whose edge code is not 0.
// Renumbers the contours' vertices.
// Consumes the ring; a null ring or one of fewer than three vertices makes nothing.
void triangulateToFaces(const char* layer, ContourNode* contours, ContourNode* ring,
                        const Matrix4& matrix);

}  // namespace trlv
