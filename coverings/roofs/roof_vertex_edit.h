// EDITROOFP: the vertices of a slab, roof pitch or Z-profile moved within its plane or
// inserted on its edges, the covering rebuilt after each step.
#pragma once

#include "coverings/editing/covering_editor.h"

namespace trlv {

// [in a command] Picks a covering (the one pick-first entity first when usePickfirst is set)
// and loads it into the edit: its model, face layers, contours in the jig, the jig's plane,
// slope and z offset. False on cancel, or when the outer contour spans no plane (reported).
bool selectCoveringForEdit(bool usePickfirst, CoveringEdit& edit);

}  // namespace trlv
