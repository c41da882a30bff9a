// Reading LAYERPOV.DEF, the default textures of the layers, into the material table.
#include "core/records/pov_materials.h"
#include "views/pov/material_file.h"

namespace trlv {

bool PXR_LAYERPOV::load() {
  rows.clear();
  auto lines = readMaterialFile("LAYERPOV.DEF");
  if (!lines) return false;
  for (MaterialFileRow& line : *lines) {
    rows.emplace_back(std::move(line.group), std::move(line.first), std::move(line.second),
                      line.scale, line.mode);
  }
  return true;
}

}  // namespace trlv
