// The "\U+XXXX" escapes with which R2000 DXF files carry characters outside ASCII.
// Writing: every non-ASCII character becomes an escape (characters past U+FFFF a pair of
// surrogate escapes), and so does a backslash that would otherwise read as one, so that any
// text reads back the same. Reading: escapes become UTF-8 again.
#pragma once

#include <string>
#include <string_view>

namespace trlvhost {

std::string escapeForDxf(std::string_view utf8);
std::string unescapeFromDxf(std::string_view text);

}  // namespace trlvhost
