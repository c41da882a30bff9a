// The user's break key, as the host reports it.
#include "core/geometry/user_break.h"

#include "edapi.h"

bool userBreak() { return acedUsrBrk() != 0; }
