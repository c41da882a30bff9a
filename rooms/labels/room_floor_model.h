// The floor walls model a room is measured on.
#pragma once

#include <memory>

#include "walls/model/floor_walls_model.h"

namespace trlv {

// [working drawing] The model of the floor at the elevation (with that floor's height): its
// walls, pillars, faces split at junctions and functional lines.
std::unique_ptr<CFACCIATE> buildRoomFloorModel(double elevation);

}  // namespace trlv
