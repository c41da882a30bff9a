// The table of the services the walls install for the floor hatch and the facade commands.
#include "utilities/faces/floor_walls_services.h"

#include "edapi.h"

namespace trlv {

FloorWallsServices& floorWallsServices() {
  static FloorWallsServices services;
  return services;
}

bool reportMissingWallService(const char* name) {
  acutPrintf("\n%s is not available yet.", name);
  return false;
}

}  // namespace trlv
