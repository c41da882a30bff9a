// The break key of the host's editor.
#pragma once

// [main thread] Non-zero when the user pressed the break key since the last call.
int acedUsrBrk();
