// The point sequences of the drafting utilities: digitised with Undo, each later point
// prompted "[Undo]Point number N:".
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

// [in a command] The number of points digitised after the first prompt (0 for Enter at once,
// negative on cancel); points receives them, consecutive coincident ones removed when asked.
int inputPointSequence(const char* firstPrompt, PointList& points, bool removeDuplicates = false);

}  // namespace trlv
