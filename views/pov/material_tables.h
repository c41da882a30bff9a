// The texture list of TEXTUREPOV.DEF (every texture offered to the user, by group and
// subgroup) and the export of the layer table to LAYERPOV.DEF.
#pragma once

#include <string>
#include <vector>

#include "core/records/pov_materials.h"

namespace trlv {

// One texture: its POV-Ray identifier, the description shown, the default scale and mode.
// Header rows (name beginning "**") have an empty group and their header text as description.
class PX_TEXTUREPOV {
 public:
  PX_TEXTUREPOV() = default;
  PX_TEXTUREPOV(std::string group, std::string name, std::string description, double scale,
                int mode)
      : group(std::move(group)),
        name(std::move(name)),
        description(std::move(description)),
        scale(scale),
        mode(mode) {}
  virtual ~PX_TEXTUREPOV() = default;
  PX_TEXTUREPOV(const PX_TEXTUREPOV&) = default;
  PX_TEXTUREPOV& operator=(const PX_TEXTUREPOV&) = default;

  std::string group;  // group name, or group + "%" + subgroup
  std::string name;
  std::string description;
  double scale = 0.0;
  int mode = 0;  // 0 a pigment, 1 and 2 a texture (see PX_LAYERPOV)
};

class PXR_TEXTUREPOV {
 public:
  // Empties the rows and fills them from TEXTUREPOV.DEF on the support path; false (and no
  // rows) when the file is not found.
  bool load();
  // Writes the rows as the TEXTUREPOV.DEF found on the support path; nothing when not there.
  void save() const;

  std::vector<PX_TEXTUREPOV> rows;
};

// The description of the first texture of that name (exact comparison); empty when none.
std::string textureDescription(const PXR_TEXTUREPOV& list, const std::string& name);

// Writes the layer table as the LAYERPOV.DEF found on the support path; nothing when not there.
void ExportLayerMaterials(const PXR_LAYERPOV& table);

// The target's rows replaced by copies of the source's.
void copyLayerTable(PXR_LAYERPOV& target, const PXR_LAYERPOV& source);

}  // namespace trlv
