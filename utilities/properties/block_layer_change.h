// Moving the entities of block references from one layer to another: a parametric object
// records the rename in its extended data (its regeneration applies it), a plain block has its
// definition edited, which changes every reference to that block.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/layers/layer_catalogue.h"

namespace trlv {

// [working drawing] Records in the object's "TRLV11CAD$_$CAMBIOLAYER-" pairs (own layer,
// current layer) that what is now on oldLayer goes to newLayer: the pair whose current layer
// is oldLayer is updated, or removed when newLayer is its own layer again; without one the pair
// (oldLayer, newLayer) comes first. Names compare without regard to case; other applications'
// data is kept. False when the host refuses the change.
bool recordLayerChange(const ads_name object, const char* oldLayer, const char* newLayer);

// [working drawing] A block reference's definition: its entities on oldLayer move to
// newLayer, and so do those of the definitions of the block references in it (one level
// deeper, not more; those references stay where they are). newLayer is made from the
// catalogue first (in: a key or a layer name; out: the layer name). Anything but an INSERT is
// left alone.
void renameLayerInBlock(const ads_name reference, const char* oldLayer, std::string& newLayer,
                        const PXR_LAYERC& catalogue);

}  // namespace trlv
