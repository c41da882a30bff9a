// What the block library command does with the drawing: writes selected objects as a slot's
// drawing and inserts a slot's drawing as the slot says.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/layers/layer_catalogue.h"
#include "utilities/catalogue/catalogue_state.h"

namespace trlv {

// [in a command] The current slot's drawing at a point the user gives, on the slot's layer
// (floor layer and elevation of the current floor with its flag), scaled and rotated as it
// says; a symbol-scaled block reference is tagged. "name=path" (redefining the block from
// its file) only when the block is missing or, on the first insertion, when the state asks.
// 0 after an insertion; non-zero for Enter, a cancel or a failed step. CLAYER, ELEVATION,
// CMDECHO and ORTHOMODE are as before in every case.
int InsertCatalogBlock(CatalogueState& state, const PXR_LAYERC& catalogue, bool first,
                       const std::string& folder);

// [in a command] Writes the selected objects from the base point as the current slot's
// drawing (asking before it replaces one). The drawing is written to a temporary file that
// replaces the old one only once it exists; true then, and the slot's drawing is present.
// False with slot and drawing unchanged: nothing selected, No to the question, or WBLOCK
// wrote nothing.
bool writeCatalogueBlock(const std::string& folder, const ads_point base, CatalogueState& state,
                         const ads_name selection);

// [in a command] The objects of a new block and its base point. False, with selection set
// to no set, when nothing was selected or no point given.
bool selectBlockObjects(ads_name selection, ads_point base);

// [main thread] "Sure that you want replace an existing block?"; true on Yes.
bool confirmReplaceBlock();

}  // namespace trlv
