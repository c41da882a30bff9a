// The LINEs the roof and functional-line commands draw, on layers made from the catalogue.
#pragma once

#include <string>

#include "core/geometry/point3.h"

namespace trlv {

// [working drawing] The layer of the catalogue key (the key itself when LAYERC.DEF lacks it),
// made when missing, the floor layer of the elevation when floorLayer is set; viewMode: a
// new layer may start off as the display mode asks.
std::string catalogueLayerName(std::string key, bool floorLayer, double elevation, bool viewMode);

// [in a command] One LINE on the layer, colour and linetype by layer, thickness 0; false when
// the host refused it.
bool makeLayerLine(const std::string& layer, const Point3& from, const Point3& to);

}  // namespace trlv
