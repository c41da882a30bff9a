// Breaking entities through the host's BREAK, and which entities it breaks.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

// The entity types BREAK takes.
bool isBreakableEntity(const char* type);

// [in a command] Runs "_BREAK" quietly on the entity picked at first, with second as the
// second break point (the same point cuts it in two). The host's status.
int breakEntityAt(const ads_name entity, const Point3& first, const Point3& second);

}  // namespace trlv
