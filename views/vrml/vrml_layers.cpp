// Reading and writing LAYERVRML.DEF, one row a line: "name,ambient,shininess,transparency,colour".
#include "views/vrml/vrml_layers.h"

#include <strings.h>

#include <cstdio>

#include "core/support_save.h"
#include "core/text_file.h"
#include "dbapi.h"

namespace trlv {
namespace {

// Holds the layer table as rows in file order: load fills them, find serves the lookups and save
// writes them back in the same order. Both load and save first look the file up on the support
// path.
constexpr const char* kLayerVrmlFile = "LAYERVRML.DEF";
// Tied to the 258 in the sscanf format below; change both together. The name buffer has one more
// place for the closing zero.
constexpr std::size_t kMaxLine = 258;

// A line of fewer than five fields keeps the name read and zeros, so a header is a row of zeros.
PX_LAYERVRML scanRow(const std::string& line) {
  char name[kMaxLine + 1] = "";
  PX_LAYERVRML row;
  unsigned long colour = 0;
  if (std::sscanf(line.c_str(), "%258[^,],%d,%d,%d,%lu", name, &row.ambient, &row.shininess,
                  &row.transparency, &colour) < 5) {
    // Drops the numbers already scanned: "3DWALLS,3,5" keeps its name but gets zeros, not 3 and 5.
    row = PX_LAYERVRML{};
    colour = 0;
  }
  row.name = name;
  row.colour = static_cast<std::uint32_t>(colour);
  return row;
}

// A header goes back as its name and a comma, without the zeros it holds in memory.
std::string rowLine(const PX_LAYERVRML& row) {
  if (row.name.rfind("**", 0) == 0) return row.name + ",\n";
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, ",%d,%d,%d,%lu\n", row.ambient, row.shininess,
                row.transparency, static_cast<unsigned long>(row.colour));
  return row.name + numbers;
}

bool findTable(std::string& path) {
  return acdbHostApplicationServices()->findFile(path, kLayerVrmlFile) == Acad::eOk;
}

}  // namespace

bool PXR_LAYERVRML::load() {
  // Clearing first means that a failed load leaves an empty table, where find returns null.
  rows.clear();
  std::string path;
  if (!findTable(path)) return false;
  const auto lines = readTextLines(path, kMaxLine);
  if (!lines) return false;
  for (const std::string& line : *lines) rows.push_back(scanRow(line));
  return true;
}

void PXR_LAYERVRML::save() const {
  std::string path;
  if (!findTable(path)) return;
  std::string text;
  for (const PX_LAYERVRML& row : rows) text += rowLine(row);
  saveSupportFile(path, text);
}

// The pointer points into rows and holds only until they are changed or loaded again.
const PX_LAYERVRML* PXR_LAYERVRML::find(const std::string& name) const {
  for (const PX_LAYERVRML& row : rows) {
    if (strcasecmp(row.name.c_str(), name.c_str()) == 0) return &row;
  }
  return nullptr;
}

}  // namespace trlv
