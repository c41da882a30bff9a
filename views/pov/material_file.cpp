// Reading and writing the material table files line by line.
#include "views/pov/material_file.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/number_text.h"
#include "core/support_save.h"
#include "core/text_file.h"
#include "dbapi.h"
#include "views/format_text.h"

namespace trlv {
namespace {

constexpr std::size_t kMaxLine = 258;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The header text after the asterisks, up to the first comma.
std::string headerText(const std::string& line, std::size_t asterisks) {
  std::string rest = line.substr(asterisks);
  return rest.substr(0, rest.find(','));
}

// Scans "first,second,scale,mode"; fields the line does not give keep what they hold, so a
// line without a mode takes the mode of the row before it. A scale that is not finite is no
// scale: the row keeps the one it holds, and its mode.
void scanRow(const std::string& line, MaterialFileRow& row) {
  char first[kMaxLine + 1] = "";
  char second[kMaxLine + 1] = "";
  int numbersAt = -1;
  std::sscanf(line.c_str(), "%258[^,],%258[^,],%n", first, second, &numbersAt);
  row.first = first;
  row.second = second;
  if (numbersAt < 0) return;
  std::string_view numbers = std::string_view(line).substr(static_cast<std::size_t>(numbersAt));
  const std::optional<double> scale = scanReal(numbers);
  if (!scale || !std::isfinite(*scale)) return;
  row.scale = *scale;
  if (numbers.empty() || numbers.front() != ',') return;
  numbers.remove_prefix(1);
  row.mode = scanInt(numbers).value_or(row.mode);
}

}  // namespace

bool isMaterialHeader(const std::string& first) { return startsWith(first, "**"); }

std::optional<std::vector<MaterialFileRow>> readMaterialFile(const char* fileName) {
  std::string path;
  if (acdbHostApplicationServices()->findFile(path, fileName) != Acad::eOk) return std::nullopt;
  auto lines = readTextLines(path, kMaxLine);
  if (!lines) return std::nullopt;
  std::vector<MaterialFileRow> rows;
  std::string group;
  std::string key;
  int mode = 0;
  for (const std::string& line : *lines) {
    const bool header = isMaterialHeader(line);
    if (startsWith(line, "***")) {
      key = group + "%" + headerText(line, 3);
    } else if (header) {
      group = headerText(line, 2);
      key = group;
    }
    MaterialFileRow row;
    row.mode = mode;
    scanRow(line, row);
    mode = row.mode;
    row.group = header ? std::string() : key;
    rows.push_back(row);
  }
  return rows;
}

void writeMaterialFile(const char* fileName, const std::vector<MaterialFileRow>& rows) {
  std::string path;
  if (acdbHostApplicationServices()->findFile(path, fileName) != Acad::eOk) return;
  std::string text;
  for (const MaterialFileRow& row : rows) {
    if (isMaterialHeader(row.first)) {
      appendFormatted(text, "%s,\n", row.first.c_str());
    } else {
      appendFormatted(text, "%s,%s,%f,%d\n", row.first.c_str(), row.second.c_str(), row.scale, row.mode);
    }
  }
  // A file that cannot be written stays as it was; the writer says so in the transcript.
  (void)saveSupportFile(path, text);
}

}  // namespace trlv
