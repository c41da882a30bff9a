// The services of other subsystems and of the covering model that the contour input and the
// covering commands call and that are installed by their owners when the module loads: the
// hole polygons of objects and stairs, and the covering block writer. An empty member takes the caller's
// failure path with a clear message; tests fill the members with their own functions.
#pragma once

#include <functional>

#include "adsapi.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/point_list.h"

namespace trlv {

struct NewCovering;

struct CoveringServices {
  // Asks for a stair or object whose hole polygon is not empty and answers that polygon and
  // the entity; null on cancel. The caller owns the polygon.
  std::function<PointNode*(ads_name entityOut)> pickHoleObject;
  // Puts the entity's stored hole polygon on the plane a x + b y + c z + d = 0.
  std::function<void(const ads_name entity, const double plane[4])> projectHolePolygon;
  // Names and makes the covering's layers, defines its block from the contours (codes already
  // cleared) relative to elevation and inserts it at (0, 0, elevation) on its prefix (the
  // floor layer when floor-linked) with its covering data. False when no block was made.
  std::function<bool(const NewCovering& covering, const ContourNode* contours, double elevation)>
      insertCovering;
};

// The module's one table; its members stay empty until their owners install them.
CoveringServices& coveringServices();

// The messages of an absent service.
extern const char* const kNoHoleObjects;
extern const char* const kNoCoveringModel;

}  // namespace trlv
