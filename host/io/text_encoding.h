// The text of files read from outside: UTF-8 when it is valid UTF-8, otherwise Latin-1.
#pragma once

#include <string>
#include <string_view>

namespace trlvhost {

bool isValidUtf8(std::string_view bytes);

// Each byte as the code point of the same value, in UTF-8.
std::string latin1ToUtf8(std::string_view bytes);

// The file's bytes as UTF-8: as they are when valid UTF-8 (a byte order mark dropped),
// converted from Latin-1 otherwise.
std::string decodeFileText(std::string_view bytes);

// Appends the UTF-8 form of a code point (U+FFFD for one that UTF-8 cannot hold).
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace trlvhost
