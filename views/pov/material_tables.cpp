// The texture list and the layer table export over the material files.
#include "views/pov/material_tables.h"

#include "views/pov/material_file.h"

namespace trlv {
namespace {

constexpr const char* kTextureFile = "TEXTUREPOV.DEF";
constexpr const char* kLayerFile = "LAYERPOV.DEF";

}  // namespace

bool PXR_TEXTUREPOV::load() {
  rows.clear();
  auto lines = readMaterialFile(kTextureFile);
  if (!lines) return false;
  for (MaterialFileRow& line : *lines) {
    // A header's description is its own text, so that a list of descriptions shows the
    // group titles.
    if (isMaterialHeader(line.first)) line.second = line.first;
    rows.emplace_back(std::move(line.group), std::move(line.first), std::move(line.second),
                      line.scale, line.mode);
  }
  return true;
}

void PXR_TEXTUREPOV::save() const {
  std::vector<MaterialFileRow> lines;
  for (const PX_TEXTUREPOV& row : rows) {
    lines.push_back({row.group, row.name, row.description, row.scale, row.mode});
  }
  writeMaterialFile(kTextureFile, lines);
}

std::string textureDescription(const PXR_TEXTUREPOV& list, const std::string& name) {
  for (const PX_TEXTUREPOV& row : list.rows) {
    if (row.name == name) return row.description;
  }
  return {};
}

void ExportLayerMaterials(const PXR_LAYERPOV& table) {
  std::vector<MaterialFileRow> lines;
  for (const PX_LAYERPOV& row : table.rows) {
    lines.push_back({row.group, row.layer, row.texture, row.scale, row.mode});
  }
  writeMaterialFile(kLayerFile, lines);
}

void copyLayerTable(PXR_LAYERPOV& target, const PXR_LAYERPOV& source) { target.rows = source.rows; }

}  // namespace trlv
