// The host's wildcard matcher, shared by acutWcMatch (case counts) and the selection
// filters and table searches (case does not count).
#pragma once

#include <string_view>

namespace trlvhost {

enum class LetterCase { Exact, Ignore };

// True when text matches pattern (the syntax of acutWcMatch). Text is UTF-8; a byte that is
// not valid UTF-8 stands for itself. Bad patterns never fail: an unclosed bracket or a
// trailing backquote are taken as written.
bool wildcardMatch(std::string_view text, std::string_view pattern, LetterCase letterCase);

}  // namespace trlvhost
