// GetLastError and its setter.
#include "platform/last_error.h"

namespace trlvhost {

namespace {

DWORD& lastError() {
  static DWORD code = 0;
  return code;
}

}  // namespace

DWORD setLastError(DWORD code) {
  lastError() = code;
  return code;
}

DWORD currentLastError() { return lastError(); }

}  // namespace trlvhost

DWORD GetLastError() { return trlvhost::currentLastError(); }
