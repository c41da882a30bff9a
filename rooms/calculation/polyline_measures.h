// The measures of a lightweight polyline that a room takes from it.
#pragma once

#include <optional>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

struct PolylineMeasures {
  unsigned int vertices = 0;
  double area = 0.0;       // the host's, arcs exact, an open polyline taken as closed
  double perimeter = 0.0;  // every segment, the last vertex joined to the first, arcs exact
  Point3 firstVertex;      // world coordinates
};

// [working drawing] The measures of the entity when it opens as a lightweight polyline; none
// otherwise (another entity, an erased one, a name that resolves to nothing).
std::optional<PolylineMeasures> measureLightweightPolyline(const ads_name entity);

}  // namespace trlv
