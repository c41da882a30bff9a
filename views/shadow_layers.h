// Which layers take part in cast shadows.
#pragma once

#include "core/records/list_records.h"

namespace trlv {

// True unless a wildcard of the record matches the layer name, both compared in upper case;
// an empty record (or none) excludes nothing.
bool isShadowLayer(const TRLV_LAYEROMBRA* record, const char* layer);

}  // namespace trlv
