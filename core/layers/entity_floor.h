// The floor of an entity: the suffix of its layer, or, for a stair (whose INSERT may lie on
// any layer), the floor layers of the entities inside its block.
#pragma once

#include <string>

#include "adsapi.h"

namespace trlv {

// [working drawing] The entity's floor elevation (0 first) and, when suffix is given, its
// layer's suffix. With stairAware a stair INSERT answers the floor of its block, with an
// empty suffix, and true even when the block gives none. False when the entity cannot be read
// or its layer is no floor layer.
bool entityFloorElevation(const ads_name entity, double& elevation, std::string* suffix,
                          bool stairAware);

// [working drawing] For a stair INSERT. Read (move false): elevation receives the floor of the
// first entity of its block on a floor layer (0 when none). Move: every entity of the block
// on a floor layer, floor e, goes to the layer of the same base name on the floor
// newElevation - elevation + e (elevation being the stair's old floor), made from the layer
// catalogue when missing. False when the entity is no stair or its block cannot be opened.
bool stairBlockFloor(const ads_name entity, double& elevation, bool move, double newElevation);

}  // namespace trlv
