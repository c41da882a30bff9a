// The layer catalogue the object commands rebuild and mark objects with.
#pragma once

#include "core/layers/layer_catalogue.h"

namespace trlv {

// [in a command] "LAYERC.DEF" from the support path; a missing catalogue gives no rows, and
// the layers are then made with the defaults.
inline PXR_LAYERC loadObjectCatalogue() {
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);
  return catalogue;
}

}  // namespace trlv
