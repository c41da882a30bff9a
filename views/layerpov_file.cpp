// Reading LAYERPOV.DEF, the default textures of the layers, into the material table.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/records/pov_materials.h"
#include "core/text_file.h"

namespace trlv {
namespace {

constexpr const char* kLayerPovFile = "LAYERPOV.DEF";
constexpr std::size_t kMaxLine = 258;

bool startsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The header text after the asterisks, up to the first comma.
std::string headerText(const std::string& line, std::size_t asterisks) {
  std::string rest = line.substr(asterisks);
  return rest.substr(0, rest.find(','));
}

// Scans "layer,texture,scale,mode"; fields the line does not give keep what they hold, so a
// line without a mode takes the mode of the row before it.
// A scale that is not finite is no scale: the row keeps the one it holds, and its mode.
void scanRow(const std::string& line, PX_LAYERPOV& row) {
  char layer[kMaxLine + 1] = "";
  char texture[kMaxLine + 1] = "";
  int numbersAt = -1;
  std::sscanf(line.c_str(), "%258[^,],%258[^,],%n", layer, texture, &numbersAt);
  row.layer = layer;
  row.texture = texture;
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

bool PXR_LAYERPOV::load() {
  rows.clear();
  std::string path;
  if (acdbHostApplicationServices()->findFile(path, kLayerPovFile) != Acad::eOk) return false;
  auto lines = readTextLines(path, kMaxLine);
  if (!lines) return false;
  std::string group;
  std::string key;
  int mode = 0;
  for (const std::string& line : *lines) {
    bool header = startsWith(line, "**");
    if (startsWith(line, "***")) {
      key = group + "%" + headerText(line, 3);
    } else if (header) {
      group = headerText(line, 2);
      key = group;
    }
    PX_LAYERPOV row;
    row.mode = mode;
    scanRow(line, row);
    mode = row.mode;
    row.group = header ? std::string() : key;
    rows.push_back(row);
  }
  return true;
}

}  // namespace trlv
