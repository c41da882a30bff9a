// printf-style text appended to a file being built in memory.
#pragma once

#include <cstdarg>
#include <string>

namespace trlv {

// Appends the formatted text; a text longer than 1023 bytes is cut there.
void appendFormattedV(std::string& text, const char* format, va_list args);
void appendFormatted(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace trlv
