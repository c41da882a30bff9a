// The DRAW section turned into an anonymous block of the drawing: the dispatcher of its
// keywords, the fixed-point marker, and the hatches added once the block exists.
#pragma once

#include "core/layers/layer_catalogue.h"
#include "objects/object_context.h"

namespace trlv {

inline constexpr const char* kFixedPointLayer = "TRLV_FIXEDP_X";

// [in a command] Defines a new "*U" block from the DRAW section after the cursor and stores
// its name in context.blockName, then adds the hatches. Positive on success; a negative code
// on failure, after which the block is closed unused and blockName keeps its value.
int generateDrawBlock(ObjectContext& context, const PXR_LAYERC& catalogue);

// [block open] Six lines of the marker square around the current fixed point, in the
// definition's coordinates; nothing for labels, tables and the block-only type.
void drawFixedPointMarker(ObjectContext& context, const PXR_LAYERC& catalogue);

// [in a command] The hatch of each node appended to the block of the name; a hatch that
// cannot be evaluated is reported and dropped.
void buildBlockHatches(const ObjectContext& context, const char* blockName);

}  // namespace trlv
