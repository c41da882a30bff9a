// The text of files read from outside: UTF-8 when it is valid UTF-8, otherwise Windows code
// page 1252 (the ANSI_1252 of drawing files, Latin-1 but for the bytes 0x80-0x9F).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trlvhost {

bool isValidUtf8(std::string_view bytes);

// Each byte as code page 1252 gives it, in UTF-8; the five bytes it leaves undefined as the
// code points of the same value.
std::string cp1252ToUtf8(std::string_view bytes);

// The code page 1252 byte of a code point; nullopt when the code page has none for it.
std::optional<unsigned char> cp1252Byte(char32_t codePoint);

// The file's bytes as UTF-8: as they are when valid UTF-8 (a byte order mark dropped),
// converted from code page 1252 otherwise.
std::string decodeFileText(std::string_view bytes);
// The same text without a copy of bytes that are UTF-8 already: a view of bytes, or of
// converted, which then holds the conversion.
std::string_view fileText(std::string_view bytes, std::string& converted);

// Appends the UTF-8 form of a code point (U+FFFD for one that UTF-8 cannot hold).
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace trlvhost
