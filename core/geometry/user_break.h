// The user's break key, as the host reports it.
#pragma once

// True when the user pressed the break key since the host last asked.
bool userBreak();
