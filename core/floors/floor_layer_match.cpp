// Floor layers told by the value of their elevation.
#include "core/floors/floor_layer_match.h"

#include <strings.h>

#include <cmath>
#include <cstring>

#include "core/geometry/tolerance.h"
#include "core/layers/floor_layer_names.h"

namespace trlv {

// Reads the elevation from a layer name and compares its value with a floor's; the stricter test
// also demands the program's prefix.
bool isFloorLayerAt(std::string_view name, double elevation) {
  double suffix = 0.0;
  return layerFloorElevation(name, suffix) && std::fabs(suffix - elevation) < EPS;
}

bool isProgramFloorLayerAt(std::string_view name, double elevation) {
  std::size_t prefix = std::strlen(kFloorLayerPrefix);
  // The size test comes first because a string_view need not be zero-terminated, and strncasecmp
  // could read past a shorter name.
  return name.size() >= prefix && strncasecmp(name.data(), kFloorLayerPrefix, prefix) == 0 &&
         isFloorLayerAt(name, elevation);
}

}  // namespace trlv
