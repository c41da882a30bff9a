// The 3D hatch engine: hatches on closed planar boundaries given in 3D (a polygon with holes
// in any plane), made in the plane's own coordinate system, and the flat hatch of a floor.
//
// Boundaries are contour lists: the outer loop first, then the holes; each loop's vertices
// in order, closed implicitly. A boundary that is missing, has fewer than three outer
// vertices, spans no plane or starts with an edge of no length makes nothing, silently. A
// pattern the host cannot evaluate at the scale is reported ("Hatch is too tight ...") and
// nothing is kept.
#pragma once

#include "core/geometry/contour_list.h"
#include "utilities/hatch/hatch_kind.h"

namespace trlv {

// [in a command] One hatch in model space on the boundary raised by *elevation. layer: a
// catalogue key (made "3D<key>_H" for kinds 1 and 2, "<key>_H" for kind 6) or a floor layer
// name, whose base is the key on the floor of the name's elevation. angle in degrees along
// the outer loop's lowest edge. Every kind but 4 gets the hatch data. True when the hatch was
// made; a refused boundary, pattern or scale makes nothing and answers false.
bool createHatch3D(const ContourNode* loops, const char* layer, const double* angle,
                   const double* scale, const double* elevation, const char* pattern,
                   HatchKind kind);

// [in a command] A flat hatch at the z of the outer loop's first vertex, on the layer as
// named, from the vertices' x and y; no data.
void createFloorHatch(const ContourNode* loops, const char* layer, const double* angle,
                      const double* scale, const char* pattern);

// [in a command] An anonymous block of the hatch (on the layer's base name, which the caller
// has made) and of the outline lines of the edges whose code is 0 (on base name + "_c"),
// inserted at the origin on the layer as passed with the data of kind 3, edge codes and
// offset (null: 0). A pattern too tight for its scale leaves the lines alone in the block.
void createWallHatchBlock(const ContourNode* loops, const char* layer, const double* angle,
                          const double* scale, const char* pattern, const double* offset);

}  // namespace trlv
