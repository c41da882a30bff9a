// Reading the display lists.
#include "core/display/view_lists.h"

#include <strings.h>

#include <cctype>

#include "adsapi.h"
#include "core/geometry/support_files.h"
#include "core/text_file.h"

namespace trlv {
namespace {

// The lists' lines are at most this long; a longer one comes in pieces.
constexpr std::size_t kListLineLength = 122;

std::string upperCase(std::string_view text) {
  std::string upper(text);
  // The cast keeps a character above 127 from reaching toupper as a negative value, which is
  // undefined.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// With the word "V2D", the lines "v2d" and "V2D plan" are headers and "V2" is not.
bool isHeader(const std::string& line, const char* word) {
  return line.size() >= 3 && strncasecmp(line.c_str(), word, 3) == 0;
}

std::optional<std::vector<std::string>> readSupportLines(const char* fileName) {
  std::optional<std::string> path = findSupportFile(fileName);
  if (!path) return std::nullopt;
  return readTextLines(*path, kListLineLength);
}

}  // namespace

std::optional<ViewLists> readViewLists() {
  std::optional<std::vector<std::string>> lines = readSupportLines(kViewListFile);
  if (!lines) return std::nullopt;
  // The section only moves forward. The lines "x", "V2D", "2D*", "V3D", "3D*", "END" skip "x", put
  // "2D*" in patterns2d and "3D*" in patterns3d, and ignore whatever follows.
  enum class Section { Before, Plan, Model, After } section = Section::Before;
  ViewLists lists;
  for (const std::string& line : *lines) {
    switch (section) {
      case Section::Before:
        if (isHeader(line, "V2D")) section = Section::Plan;
        break;
      case Section::Plan:
        // Only V3D closes this section; other lines, blank ones included, are stored as patterns.
        if (isHeader(line, "V3D")) {
          section = Section::Model;
        } else {
          lists.patterns2d.push_back(line);
        }
        break;
      case Section::Model:
        if (isHeader(line, "END")) {
          section = Section::After;
        } else {
          lists.patterns3d.push_back(line);
        }
        break;
      case Section::After:
        break;
    }
  }
  // The section reached at the end tells which headers were met: a file that stops after its V3D
  // lines has hasV2d true and ended false, and its patterns are still returned.
  lists.hasV2d = section != Section::Before;
  lists.ended = section == Section::After;
  return lists;
}

bool matchesNoCase(std::string_view name, std::string_view pattern) {
  // acutWcMatch tells upper from lower case, so both sides are raised first.
  return acutWcMatch(upperCase(name).c_str(), upperCase(pattern).c_str()) == RTNORM;
}

std::optional<std::vector<std::string>> readPatternList(const char* fileName) {
  return readSupportLines(fileName);
}

}  // namespace trlv
