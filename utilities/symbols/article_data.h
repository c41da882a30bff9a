// The article data file <SFILEARTICOLI>.STF: per line a symbol name up to the first blank,
// then three attribute values separated by "|", the third running to the line end.
#pragma once

#include <array>
#include <string>

namespace trlv {

using ArticleValues = std::array<std::string, 3>;

// The values of a symbol without a line of its own: its name, "-" and "1".
ArticleValues defaultArticleValues(const std::string& name);

// [main thread] The values of the first line whose key is the name (without regard to case);
// values unchanged when none. False when the file cannot be opened.
bool readArticleValues(const std::string& path, const std::string& name, ArticleValues& values);

}  // namespace trlv
