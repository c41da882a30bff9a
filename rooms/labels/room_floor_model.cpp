// Building the floor walls model of a room's floor.
#include "rooms/labels/room_floor_model.h"

#include "core/floors/floor_table.h"

namespace trlv {

std::unique_ptr<CFACCIATE> buildRoomFloorModel(double elevation) {
  auto model = std::make_unique<CFACCIATE>(getFloorHeight(elevation), elevation,
                                           getFloorOption(elevation));
  model->build(false, false, nullptr);
  model->addPillars();
  model->splitFacesAtJunctions();
  model->addFunctionalLines();
  return model;
}

}  // namespace trlv
