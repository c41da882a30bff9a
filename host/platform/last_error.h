// The failure code of the last platform call that failed (GetLastError).
#pragma once

#include "platformapi.h"

namespace trlvhost {

// [main thread] Records code as the last error and returns it.
DWORD setLastError(DWORD code);
DWORD currentLastError();

}  // namespace trlvhost
