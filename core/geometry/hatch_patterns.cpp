// Looking up hatch patterns on the support path.
#include "core/geometry/hatch_patterns.h"

#include <strings.h>

#include <optional>
#include <vector>

#include "core/geometry/support_files.h"
#include "core/text_file.h"

namespace trlv {
namespace {

// Finds the file that defines a hatch pattern, trying the pattern's own file before the standard
// one. The pattern's own file is accepted by its name alone; its lines are not read.
constexpr std::size_t kMaxLineLength = 258;

bool definesPattern(const std::string& line, const std::string& name) {
  // The line must be longer than the name to hold the star as well, so "ANSI31" needs at least
  // seven characters.
  return line.size() > name.size() && line[0] == '*' &&
         strncasecmp(line.c_str() + 1, name.c_str(), name.size()) == 0;
}

}  // namespace

bool patternFileDefines(const std::string& path, const std::string& name) {
  std::optional<std::vector<std::string>> lines = readTextLines(path, kMaxLineLength);
  if (!lines) return false;
  for (const std::string& line : *lines) {
    if (definesPattern(line, name)) return true;
  }
  return false;
}

bool findHatchPattern(const std::string& name, std::string& path, bool check) {
  if (std::optional<std::string> own = findSupportFile((name + ".pat").c_str())) {
    path = *own;
    return true;
  }
  std::optional<std::string> standard = findSupportFile(kStandardPatternFile);
  if (!standard) return false;
  // The path is set before the check, so it names the standard file even when the result is false.
  path = *standard;
  return !check || patternFileDefines(*standard, name);
}

}  // namespace trlv
