// Reading the rooms' text files: comparisons of ASCII texts without regard to letter case, as
// their keywords are compared, and the integer a line begins with.
#pragma once

#include <strings.h>

#include <optional>
#include <string_view>

#include "core/number_text.h"

namespace trlv {

inline bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

inline bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// The integer the text begins with, as the C library's scanf "%d" reads it; nullopt when
// none.
inline std::optional<int> leadingInteger(std::string_view text) { return scanInt(text); }

}  // namespace trlv
