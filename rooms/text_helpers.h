// Reading the rooms' text files: comparisons of ASCII texts without regard to letter case, as
// their keywords are compared, and the integer a line begins with.
#pragma once

#include <strings.h>

#include <charconv>
#include <optional>
#include <string_view>

namespace trlv {

inline bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

inline bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// The decimal integer the text begins with (blanks and a "+" before it skipped), as the C
// library's scanf "%d" reads it; nullopt when none.
inline std::optional<int> leadingInteger(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

}  // namespace trlv
