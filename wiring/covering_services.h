// What the coverings give the other subsystems through their tables of services: the slab
// holes to the stairs and to the object engine's pickers, the slab contours and their slope
// to host fitting.
#pragma once

namespace trlv {

// [module load] Installs the coverings' functions in the tables of the subsystems that call
// them.
void installCoveringServices();

}  // namespace trlv
