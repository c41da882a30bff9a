// Rebuilding every object of the drawing that carries one application's extended data, as a
// change of the plot scale or of the layer groups asks.
#pragma once

namespace trlv {

// [in a command] Each entity with the application's data rebuilt in place in selection order
// until the break key; a category other than null or "*" rebuilds only the openings of it.
// From plot scale 200 (SFATSCALA) the "3D*" layer groups are not generated meanwhile: the
// entry is added to the groups not generated when missing and taken out again afterwards.
void regenerateObjectsByXData(const char* application, const char* category);

}  // namespace trlv
