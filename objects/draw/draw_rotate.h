// The two compound keywords of the DRAW section: ROTATE (a body of primitives moved and
// turned) and DIM (a dimension made by the host's dimensioning command, referred to from the
// object block).
#pragma once

#include <string>

#include "core/layers/layer_catalogue.h"
#include "objects/object_context.h"

namespace trlv {

// [block open] Reads the ROTATE header and draws its body up to END_ROTATE. kPrimitiveDone;
// -1 on a bad group or when the lines end first (reported).
int drawRotateBlock(ObjectContext& context, const PXR_LAYERC& catalogue);

// [block open] kPrimitiveDone when made or skipped; -1 on failure, after which the current
// dimension style is the one from before and nothing of the drawing was deleted.
int drawDimPrimitive(bool groupFilter, ObjectContext& context, const PXR_LAYERC& catalogue);

// The dimension text group: a quoted text (at most 79 characters), $n, "*" (the measured
// text, empty) or the group as written (at most 79). 1; -1 when missing or undefined.
int readDimText(std::string& text, ObjectContext& context);

}  // namespace trlv
