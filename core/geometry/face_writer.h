// The writing of a triangle list as 3DFACE entities.
#pragma once

#include "adsapi.h"
#include "core/geometry/contour_list.h"

namespace trlv {

// The entity list of one triangle's 3DFACE: type, layer (8), colour 256 (62), the four
// corners (10 to 13) and the invisible-edge flags (70) = code1 + 2 code2 + 4 code3 + 8 code4
// of the four corners. Null when the triangle has fewer than four corners.
ResbufPtr faceEntityList(const char* layer, const ContourNode& triangle);
// Makes one 3DFACE per triangle with the host's entity maker, freeing each triangle after it;
// the list is consumed. True when every face was made.
bool writeFaces(const char* layer, ContourNode* triangles);

}  // namespace trlv
