// The services of other subsystems that the stair commands call: the slab holes of the
// coverings and the contour display of the floor walls model. Each member stays empty until
// its subsystem installs its function when the module loads; an empty member takes the
// failure path its caller states.
#pragma once

#include <functional>

#include "adsapi.h"
#include "core/geometry/point_list.h"

namespace trlv {

struct StairServices {
  // Cuts the hole polygon the object carries into the covering INSERT.
  std::function<void(const ads_name object, const ads_name covering)> cutSlabHole;
  // Erases the object and takes its hole out of the covering that held it; 1 with that
  // covering's name in coveringOut when the object had a hole polygon.
  std::function<int(const ads_name object, ads_name coveringOut)> eraseHoleObject;
  // Shows the point list with temporary vectors (mode 0: closed, colour 3).
  std::function<void(const PointNode* points, int mode, bool message)> drawContour;
};

// The one table of the module.
StairServices& stairServices();

}  // namespace trlv
