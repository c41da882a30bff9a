// Reading a number from the beginning of a text, as the platform's text-to-number routines
// do: leading blanks skipped, the longest number read, 0 when there is none. C locale.
#pragma once

#include <string_view>

namespace trlv {

double leadingReal(std::string_view text);

}  // namespace trlv
