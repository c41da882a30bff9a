// The text of an ANSI_1252 DXF file and the "\U+XXXX" escapes with which it carries the
// characters its code page lacks. Writing: a character of code page 1252 is its byte, any
// other becomes an escape (characters past U+FFFF a pair of surrogate escapes), and so does a
// backslash that would otherwise read as one, so that any text reads back the same once the
// file's bytes are decoded (decodeFileText). Reading: escapes become UTF-8 again.
#pragma once

#include <string>
#include <string_view>

namespace trlvhost {

std::string escapeForDxf(std::string_view utf8);
std::string unescapeFromDxf(std::string_view text);

}  // namespace trlvhost
