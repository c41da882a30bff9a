// The TYPO section written back from the parameter sets.
#include "objects/definitions/typo_writer.h"

#include <strings.h>

#include <cstdio>

#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Turns parameter sets into TYPO lines and puts them into a loaded definition file.
// buildTypoSection makes the lines through valueLine, undoing the unit scaling of D and R values;
// replaceTypoSection then swaps them for the old section or appends them. Line indices are shared
// with the map of include blocks, so a swap that changes the number of lines must also move the
// later blocks.
std::string valueLine(const ParameterRecord& value, double unitFactor) {
  char line[64];
  switch (value.typeLetter) {
    case 'S':
      return "$" + std::to_string(value.number) + " = \"" + value.text + "\"\n";
    case 'D':
    case 'R':
      std::snprintf(line, sizeof line, "$%d = %f\n", value.number, value.value / unitFactor);
      return line;
    default:
      std::snprintf(line, sizeof line, "$%d = %f\n", value.number, value.value);
      return line;
  }
}

// The index of the first line at or after from whose first word is END_TYPO; npos when none.
std::size_t endOfTypo(const DefinitionLines& lines, std::size_t from) {
  for (std::size_t i = from; i < lines.lines.size(); ++i) {
    const std::string& line = lines.lines[i];
    const std::size_t word = line.find_first_of(" \t\r\n");
    const std::size_t length = word == std::string::npos ? line.size() : word;
    // The whole first word must match, so END_TYPOS does not end the section, nor does a line that
    // starts with a blank.
    if (length == 8 && strncasecmp(line.c_str(), "END_TYPO", 8) == 0) return i;
  }
  return std::string::npos;
}

bool crossesInclude(const DefinitionLines& lines, std::size_t first, std::size_t last) {
  for (const auto& [begin, block] : lines.includes) {
    if (begin <= last && block.end >= first) return true;
  }
  return false;
}

// The include blocks after the replaced lines keep pointing at their markers.
void shiftIncludes(DefinitionLines& lines, std::size_t after, std::ptrdiff_t delta) {
  // The begin index is the map's key and can't be changed in place, so the map is built anew.
  std::map<std::size_t, IncludeBlock> moved;
  for (auto& [begin, block] : lines.includes) {
    if (begin > after) {
      block.end += delta;
      moved.emplace(begin + delta, std::move(block));
    } else {
      moved.emplace(begin, std::move(block));
    }
  }
  lines.includes = std::move(moved);
}

}  // namespace

std::vector<std::string> buildTypoSection(const ParameterSetList& sets) {
  const double unitFactor = setupNumber(setupvar::kUnitFactor);
  std::vector<std::string> section = {"TYPO\n"};
  for (const ParameterSet& set : sets) {
    if (set.name == kLastInsertParameters) continue;
    section.push_back("BEGIN\n");
    section.push_back(set.name + "\n");
    for (const ParameterRecord& value : set.parameters) {
      section.push_back(valueLine(value, unitFactor));
    }
  }
  section.push_back("END_TYPO\n");
  return section;
}

int replaceTypoSection(DefinitionLines& lines, const std::vector<std::string>& section) {
  if (findSection("TYPO", lines, true) == 0) {
    // Without its newline the last line would run together with the empty line appended next.
    if (!lines.lines.empty() && !lines.lines.back().empty() &&
        lines.lines.back().back() != '\n') {
      lines.lines.back() += "\n";
    }
    lines.lines.push_back("\n");
    lines.lines.insert(lines.lines.end(), section.begin(), section.end());
    lines.changed = true;
    return 0;
  }
  // findSection leaves the cursor on the line after the keyword, hence the step back.
  const std::size_t first = lines.cursorLine - 1;
  const std::size_t last = endOfTypo(lines, lines.cursorLine);
  lines.cursorLine = lines.cursorPos = 0;
  // Both refusals come before the first change to the lines, so -1 leaves the text whole.
  if (last == std::string::npos || crossesInclude(lines, first, last)) return -1;
  const auto at = lines.lines.begin() + static_cast<std::ptrdiff_t>(first);
  lines.lines.erase(at, lines.lines.begin() + static_cast<std::ptrdiff_t>(last + 1));
  // begin() is asked for again because the erase made the earlier iterator invalid.
  lines.lines.insert(lines.lines.begin() + static_cast<std::ptrdiff_t>(first), section.begin(),
                     section.end());
  shiftIncludes(lines, last, static_cast<std::ptrdiff_t>(section.size()) -
                                 static_cast<std::ptrdiff_t>(last + 1 - first));
  lines.changed = true;
  return 1;
}

}  // namespace trlv
