// What the walls and the coverings give the wall-face hatch of the drafting utilities: the
// faces of a floor with their openings, and the covering planes over it.
#pragma once

namespace trlv {

// [module load] Installs their functions in the utilities' table.
void installWallHatchServices();

}  // namespace trlv
