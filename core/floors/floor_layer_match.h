// Whether a layer is one of a floor's by its name. The elevation after the dollar sign may
// be written in more than one way (TRLV2DWALLS$300 and TRLV3DWALLS$300.0 are both of floor
// 300): names are matched by the value they give, within EPS, never by their text.
#pragma once

#include <string_view>

namespace trlv {

// The name is a floor layer name (any prefix) whose elevation lies within EPS of elevation.
bool isFloorLayerAt(std::string_view name, double elevation);

// As isFloorLayerAt, and the name has the program's "TRLV" prefix: the layers whose objects
// belong to the floor, moved with it and erased when it is deleted.
bool isProgramFloorLayerAt(std::string_view name, double elevation);

}  // namespace trlv
