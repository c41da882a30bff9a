// What the views subsystem gives the object engine through its table of services: the plan
// polygon tests of its shadow polygons.
#pragma once

namespace trlv {

// [module load] Installs the views' functions in the tables of the subsystems that call them.
void installViewServices();

}  // namespace trlv
