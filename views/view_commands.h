// The view commands: a view of the whole model or of a selection, with or without cast
// shadows, and the regeneration of views made earlier.
#pragma once

#include "adsapi.h"

namespace trlv {

// [in a command] One view: defined, computed and inserted at the picked point as a block
// (or loose lines, as SETSEZ_GENESPLO says).
void generateView(bool selection, bool shadows);
// [in a command] Recomputes the view the entity carries, at its insertion point; false when
// the entity carries no readable view definition.
bool regenerateView(const ads_name entity);

}  // namespace trlv
