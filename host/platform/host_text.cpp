// Case, trimming and buffer copies of text.
#include "platform/host_text.h"

#include <algorithm>

namespace trlvhost {

// Compares, trims and copies text byte by byte, without regard to the locale. The case functions
// return new strings, and the comparisons are built on lowerAscii. The trimming functions return
// views into the caller's characters instead, so the text passed in must outlive their result.
std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string upperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Lower-casing never changes the length, so texts of different sizes are refused before any copy
  // is made.
  return a.size() == b.size() && lowerAscii(a) == lowerAscii(b);
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view trimStart(std::string_view text, std::string_view chars) {
  std::size_t first = text.find_first_not_of(chars);
  // Text made up only of the given characters gives an empty view.
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view trimEnd(std::string_view text, std::string_view chars) {
  std::size_t last = text.find_last_not_of(chars);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trimmedOf(std::string_view text, std::string_view chars) {
  return trimEnd(trimStart(text, chars), chars);
}

// A plain loop: every value of a drawing file is trimmed, most with nothing to take off.
std::string_view trimBlanks(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && blank(text[first])) ++first;
  while (end > first && blank(text[end - 1])) --end;
  // When both ends meet, the text was empty or all blanks.
  return first == end ? std::string_view() : text.substr(first, end - first);
}

std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // substr stops at the end of the text, so one shorter than the mark compares unequal and is
  // kept.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return text;
}

int copyToBuffer(std::string_view text, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // One place is kept for the null: "hello" into a size of 4 copies "hel" and returns 3. The check
  // above keeps size - 1 from going negative before the cast.
  std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
  text.copy(buffer, count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

}  // namespace trlvhost
