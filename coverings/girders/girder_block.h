// A girder's anonymous block (its underside, four sides and top as six 3D faces, and its plan
// outline when asked) and the INSERT that places it with its covering data.
#pragma once

#include <string>

#include "core/geometry/resbuf_chain.h"
#include "coverings/model/covering_model.h"

namespace trlv {

// [in a command] covering: the girder, whose only contour is its underside of exactly four
// vertices; rotate: the sides stand perpendicular to the underside's plane instead of
// vertical; with2D: the underside's edges as LINEs at z = 0 on the 2D layer. Answers the
// covering data chain (from the -3) with blockName the new block's name; null, and no block
// defined, when the contour does not have four vertices or spans no plane.
ResbufPtr writeGirderBlock(const CFALDA& covering, std::string& blockName, bool rotate, bool with2D);

// [in a command] writeGirderBlock, then the girder's INSERT at the origin on the layer of
// the covering's prefix. False when nothing was made.
bool makeGirder(const CFALDA& covering, bool rotate, bool with2D);

}  // namespace trlv
