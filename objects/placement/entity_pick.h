// The pick loop of the commands that work on one object at a time: a missed pick asks again.
#pragma once

#include "adsapi.h"

namespace trlv {

// [in a command] acedEntSel with the prompt until the pick hits or fails otherwise: true with
// the entity, false when cancelled, answered with Enter or failing in another way.
bool pickEntity(const char* prompt, ads_name entity);

}  // namespace trlv
