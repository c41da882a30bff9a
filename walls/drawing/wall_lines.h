// The plain lines the wall commands and their drawing aids make: colour BYLAYER, thickness 0,
// on a layer made from the layer catalogue for the current floor.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/layers/layer_catalogue.h"
#include "core/records/setup_variable_table.h"

namespace trlv {

// The drawing variables these commands read and keep.
inline constexpr int kJustificationVar = 2;      // ALLINMURO
inline constexpr int kLastWallTypeVar = 68;      // ULTIMOTMURO
inline constexpr int kStartThicknessVar = 69;    // MDPLINESTART
inline constexpr int kEndThicknessVar = 70;      // MDPLINEEND
inline constexpr int kWallCleanupVar = 71;       // MTRIMAUTO
inline constexpr int kWallLayerVar = 124;        // ULAYERMURO
inline constexpr int kRectangleCounterVar = 227; // SETRECT_INCREMENT
inline constexpr int kRectangleThicknessVar = 321;  // SETLASTSPESSRECT

// [working drawing] The floor layer of the key (or plain layer name) for the elevation,
// made when missing, from the catalogue.
std::string floorWallLayer(std::string key, const PXR_LAYERC& catalogue, double elevation);

// [working drawing] Makes a LINE from to on the layer with the extended data given (owned
// by the call; null for none). False when the host refused it.
bool makeWallLine(const ads_point from, const ads_point to, const std::string& layer, resbuf* xdata);

}  // namespace trlv
