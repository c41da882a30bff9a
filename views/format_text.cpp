/*
 * Formats printf-style text in a fixed stack buffer and appends it to the caller's string, the
 * variadic form forwarding to the va_list one.
 */
#include "views/format_text.h"

#include <cstdio>

namespace trlv {

void appendFormattedV(std::string& text, const char* format, va_list args) {
  char buffer[1024];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  text += buffer;
}

void appendFormatted(std::string& text, const char* format, ...) {
  va_list args;
  va_start(args, format);
  appendFormattedV(text, format, args);
  va_end(args);
}

}  // namespace trlv
