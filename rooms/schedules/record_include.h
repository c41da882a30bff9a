// A schedule row definition may include another definition (parameter 35 "I", the file in
// parameter 76): its parameters follow the row's, its drawing comes first in the row's.
#pragma once

#include "objects/object_context.h"

namespace trlv {

// [working drawing] Merges the included definition into the row's context when the row asks
// for one. False when it asks and the include cannot be read (with its message), or when
// either file lacks its drawing's DRAW or END line (without one).
bool mergeRecordInclude(ObjectContext& record);

// The lines strictly between the included lines' first "DRAW" line and the first "END" line
// after it, put right after the row's first "DRAW" line. False (nothing changed) when either
// lacks those lines.
bool mergeDrawBodies(DefinitionLines& record, const DefinitionLines& included);

}  // namespace trlv
