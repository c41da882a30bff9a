// Picking the entities that define a vault.
#pragma once

#include "adsapi.h"

namespace trlv {

// [in a command] Asks with the prompt until a LINE (lineOnly) or a LINE, ARC or ELLIPSE is
// picked; a wrong type or a pick on nothing gives the message and the prompt again. 1 with the
// entity, -1 on cancel.
int selectVaultEntity(ads_name entity, const char* prompt, bool lineOnly);

}  // namespace trlv
