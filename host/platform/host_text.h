// Text helpers of the whole host: ASCII case (names of the platform are ASCII), characters
// trimmed at the ends, and copies into callers' fixed-size buffers.
#pragma once

#include <string>
#include <string_view>

namespace trlvhost {

// Lower-cased and upper-cased copies (ASCII letters only; other bytes, UTF-8 ones too, kept).
std::string lowerAscii(std::string_view text);
std::string upperAscii(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// True when text ends with suffix, ASCII letters compared without regard to case.
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix);

// Text without any of the characters of chars at its start, at its end, or at both ends.
std::string_view trimStart(std::string_view text, std::string_view chars);
std::string_view trimEnd(std::string_view text, std::string_view chars);
std::string_view trimmedOf(std::string_view text, std::string_view chars);
// Text without blanks (spaces, tabs, line ends) at either end.
std::string_view trimBlanks(std::string_view text);
// Text without the UTF-8 byte-order mark that editors may write at the start of a file.
std::string_view withoutByteOrderMark(std::string_view text);

// Copies text into a caller's buffer of size chars: cut to size - 1 and always ended by a
// null. Returns the count copied; 0 (nothing written) for a null buffer or a size below 1.
int copyToBuffer(std::string_view text, char* buffer, int size);

}  // namespace trlvhost
