// Remembered defaults and the write-back of definition files.
#include "objects/definitions/definition_writeback.h"

#include <cctype>

#include "adsapi.h"
#include "core/number_text.h"
#include "core/support_save.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

constexpr int kCurrentUnits = -1;
constexpr int kDefaultDecimals = 2;

bool isParameterLine(const std::string& line) {
  return !line.empty() && (line[0] == '#' || line[0] == '$' || line[0] == '-');
}

bool declaresParameter(const std::string& line, int number) {
  if (!isParameterLine(line)) return false;
  std::string_view rest = std::string_view(line).substr(1);
  std::optional<int> read = scanInt(rest);
  return read && *read == number;
}

// The position after the type letter of a user-assigned or constant line; npos when the
// line has no quoted description followed by a letter.
std::size_t afterTypeLetter(const std::string& line) {
  std::size_t open = line.find('"');
  std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
  if (close == std::string::npos) return close;
  std::size_t letter = close + 1;
  for (int digits = 0; digits < 2 && letter < line.size() && std::isdigit(line[letter]);
       ++digits) {
    ++letter;
  }
  if (letter >= line.size() || !std::isalpha(static_cast<unsigned char>(line[letter]))) {
    return std::string::npos;
  }
  return letter + 1;
}

std::string defaultText(const ParameterRecord& parameter) {
  char type = static_cast<char>(std::toupper(static_cast<unsigned char>(parameter.typeLetter)));
  if (type == 'S') return "\"" + parameter.text + "\"\n";
  double value = parameter.value;
  if (type != 'A' && type != 'B' && type != 'I') value /= setupNumber(setupvar::kUnitFactor);
  char formatted[kAdsUnitTextSize] = "";
  acdbRToS(value, kCurrentUnits, kDefaultDecimals, formatted);
  return std::string(formatted) + "\n";
}

std::string includeBack(const DefinitionLines& lines, std::size_t begin);

// The text of the lines from..to as their file holds them.
std::string fileText(const DefinitionLines& lines, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to;) {
    auto block = lines.includes.find(i);
    if (block == lines.includes.end()) {
      text += lines.lines[i++];
    } else {
      text += includeBack(lines, i);
      i = block->second.end + 1;
    }
  }
  return text;
}

// The include line that replaces the block; the included file is rewritten when flagged.
std::string includeBack(const DefinitionLines& lines, std::size_t begin) {
  const IncludeBlock& block = lines.includes.at(begin);
  std::string inner = fileText(lines, begin + 1, block.end);
  const std::string& marker = lines.lines[begin];
  if (marker.size() > kIncludeChangedFlag && marker[kIncludeChangedFlag] == '1') {
    std::string path = marker.substr(kIncludeBeginMarker.size());
    if (!path.empty() && path.back() == '\n') path.pop_back();
    (void)saveSupportFile(path, inner);  // an include left as it was only keeps its old defaults
  }
  return block.includeLine;
}

}  // namespace

void writeVarDefault(DefinitionLines& lines, const ParameterRecord& parameter) {
  if (findSection("VAR", lines, true) == 0) return;
  lines.changed = true;
  for (; !atEndOfLines(lines); ++lines.cursorLine) {
    std::string& line = lines.lines[lines.cursorLine];
    if (!line.empty() && line[0] == 'E') break;
    if (!declaresParameter(line, parameter.number)) continue;
    std::size_t keep = afterTypeLetter(line);
    if (keep != std::string::npos) line = line.substr(0, keep) + defaultText(parameter);
    break;
  }
  lines.cursorLine = 0;
  lines.cursorPos = 0;
}

void writeBackDefinitionFile(DefinitionLines& lines) {
  if (lines.changed && lines.writable) {
    // A file that cannot be written keeps its old defaults: worth no message.
    (void)saveSupportFile(lines.path, fileText(lines, 0, lines.lines.size()));
  }
  lines = DefinitionLines();
}

}  // namespace trlv
