// One roof slab of R3D, from its contours to its INSERT.
#pragma once

namespace trlv {

// [in a command] Reads the roof slab options, acquires the outer contour and the holes, asks
// for the plane and writes the slab with its hatch. False when nothing was made: cancelled,
// Enter at the first vertex, no plane.
bool roofSlabInput();

}  // namespace trlv
