// The user's break key, as the host reports it.
#include "core/geometry/user_break.h"

#include "edapi.h"

namespace trlv {

bool userBreak() { return acedUsrBrk() != 0; }

}  // namespace trlv
