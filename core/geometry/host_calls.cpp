// Messages of the drawing records and helpers on the host's command line.
#include "core/records/host_calls.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "edapi.h"

namespace trlv {

void printMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  int size = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (size < 0) {
    va_end(args);
    return;
  }
  std::vector<char> text(static_cast<std::size_t>(size) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  acutPrintf("%s", text.data());
}

}  // namespace trlv
