// The VRML layer table: per layer base name the material values of its Shape, and the sky and
// ground colours under the pseudo-layers SkyZenith, SkyBottom and SkyBase.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trlv {

struct PX_LAYERVRML {
  std::string name;        // layer base name, pseudo-layer, or header text beginning "**"
  int ambient = 0;         // tenths
  int shininess = 0;       // tenths
  int transparency = 0;    // tenths
  std::uint32_t colour = 0;  // the host's colour value (AcCmColor::color())
};

struct PXR_LAYERVRML {
  std::vector<PX_LAYERVRML> rows;

  // Clears the table and reads LAYERVRML.DEF; false when the support path lacks it.
  bool load();
  // Saves the table as the LAYERVRML.DEF found on the support path (a shipped one goes to the
  // user's support folder); nothing when not there.
  void save() const;
  // The first row of that name, case ignored; null when none.
  const PX_LAYERVRML* find(const std::string& name) const;
};

}  // namespace trlv
