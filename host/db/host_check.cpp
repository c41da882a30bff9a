// The host's invariant and protocol checks.
#include "db/host_check.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dbapi.h"
#include "transcript.h"

namespace trlvhost {

// Ends the process with a formatted message, cut to 1023 characters, that is written to the
// transcript and standard error before the abort. protocolError adds the object's handle to it.
void hostFail(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  transcript().write(std::string(text) + "\n");
  std::fprintf(stderr, "%s\n", text);
  std::fflush(stderr);
  std::abort();
}

void protocolError(const char* call, const AcDbObject* object, const char* what) {
  // Stands for the handle while the object has no slot.
  std::string name = "(new)";
  if (object != nullptr && object->hostSlot() != nullptr) name = object->getDbHandle().toString();
  hostFail("%s: object %s %s", call, name.c_str(), what);
}

}  // namespace trlvhost
