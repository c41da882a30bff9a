// Evaluating a hatch: its pattern's families loaded from the pattern files on the support
// path (scaled and turned as the hatch says), then its pattern lines cut to its loops.
#pragma once

#include "cmds/hatch_lines.h"
#include "cmds/pattern_file.h"

namespace trlvhost {

// Loads the families of the hatch's pattern (a solid fill has none; a pattern that no file
// defines keeps the families the hatch already holds, as a drawing read from a file gives
// them) and checks that its lines can be made. eOk; eKeyNotFound when the pattern is in no
// file and the hatch holds no families; eInvalidInput when the lines cannot be made (too
// tight, no usable loop, a family that does not advance).
Acad::ErrorStatus evaluateHatchPattern(HatchData& hatch);

}  // namespace trlvhost
