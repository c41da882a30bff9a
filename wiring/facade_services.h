// What the walls give the floor hatch and the facade layer commands of the drafting
// utilities through their table of services: the wall picker, the rooms and wall faces of a
// floor, the contour display.
#pragma once

namespace trlv {

// [module load] Installs the walls' functions in the utilities' table.
void installFacadeServices();

}  // namespace trlv
