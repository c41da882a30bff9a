// The user's break key, as the host reports it.
#pragma once

namespace trlv {

// True when the user pressed the break key since the host last asked.
bool userBreak();

}  // namespace trlv
