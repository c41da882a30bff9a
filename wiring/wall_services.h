// What the walls give the other subsystems through their tables of services: the wall picker,
// the faces of the floor walls model and the rejoins to the object engine, the contour display
// to the stairs, the jamb outlines of openings to the renovation overlay.
#pragma once

namespace trlv {

// [module load] Installs the walls' functions in the tables of the subsystems that call them.
void installWallServices();

}  // namespace trlv
