// The article data file.
#include "utilities/symbols/article_data.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <string_view>

#include "adsapi.h"
#include "core/geometry/config_keys.h"

namespace trlv {
namespace {

constexpr std::size_t kMaxLine = 123;

// A line read as "%s %[^|]|%[^|]|%[^\n]": a key, then three non-empty values. False for a
// line that does not give all four.
bool parseArticleLine(std::string_view line, std::string& key, ArticleValues& values) {
  // The cast keeps accented letters, which can be negative as plain char, inside the range
  // std::isspace accepts.
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t at = 0;
  while (at < line.size() && blank(line[at])) ++at;
  std::size_t end = at;
  while (end < line.size() && !blank(line[end])) ++end;
  if (end == at) return false;
  key.assign(line.substr(at, end - at));
  at = end;
  while (at < line.size() && blank(line[at])) ++at;
  // "P1 Pump|-|2" stops at 7, 9 and 11, giving "Pump", "-" and "2"; "P1 Pump||2" fails on the
  // second value, where stop equals at. The third value looks for no bar, so it may contain one.
  for (int i = 0; i < 3; ++i) {
    const std::size_t stop = i < 2 ? line.find('|', at) : line.size();
    if (stop == std::string_view::npos || stop == at) return false;
    values[i].assign(line.substr(at, stop - at));
    at = stop + 1;
  }
  return true;
}

}  // namespace

ArticleValues defaultArticleValues(const std::string& name) { return {name, "-", "1"}; }

bool readArticleValues(const std::string& path, const std::string& name, ArticleValues& values) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::string line;
  std::string key;
  // Parsing goes into a scratch array because a line rejected halfway has already overwritten its
  // first values; the caller's defaults must survive that.
  ArticleValues read;
  while (readTextLine(file, line, kMaxLine)) {
    if (parseArticleLine(line, key, read) && strcasecmp(key.c_str(), name.c_str()) == 0) {
      values = read;
      break;
    }
  }
  std::fclose(file);
  // True means only that the file was opened, even if no key matched.
  return true;
}

}  // namespace trlv
