// TRLVHFLOOR: the rooms picked on the current floor hatched flat on the floor layer of the
// hatch's layer key, the outlines of the objects that mark themselves as hatch islands and
// lie wholly inside a room cut out of it.
#include <cmath>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/entity_floor.h"
#include "core/layers/layer_catalogue.h"
#include "edapi.h"
#include "utilities/common/selection_set.h"
#include "utilities/faces/floor_walls_services.h"
#include "utilities/hatch/hatch_engine.h"
#include "utilities/hatch/hatch_settings_dialog.h"

namespace trlv {
namespace {

constexpr int kOnEdgeInside = 1;  // pointInPolygonArea's answer for a vertex on the outline

// The island outline an object carries: its points from the first 1011 to the end of its data.
PointList islandPoints(const ads_name object) {
  ResbufPtr data = getAppXData(object, xdata::kHatchIslands);
  PointNode* points = nullptr;
  for (resbuf* rb = data ? findXDataApp(data.get(), xdata::kHatchIslands) : nullptr; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 1011)
      appendPoint(&points, {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]}, 0, 0, 0);
  }
  return PointList(points);
}

bool wholeInside(const PointNode* island, PointNode* outline) {
  for (const PointNode* p = island; p != nullptr; p = p->next) {
    if (pointInPolygonArea(p->point, outline, kOnEdgeInside) == 0) return false;
  }
  return true;
}

// The islands of the floor that lie wholly inside the outer loop, appended to it as holes.
void appendIslands(const SelectionSet& islands, double elevation, ContourNode* outer) {
  ContourNode* tail = outer;
  ads_name object;
  for (std::int32_t i = 0; islands.at(i, object); ++i) {
    double floor = 0.0;
    if (!entityFloorElevation(object, floor, nullptr, false) || std::fabs(floor - elevation) >= EPS) continue;
    PointList island = islandPoints(object);
    if (!island || !wholeInside(island.get(), outer->head)) continue;
    tail->next = newContour(island.release());
    tail = tail->next;
  }
}

// Hatches the rooms picked until Enter, cancel or an error.
void hatchPickedRooms(FloorRooms& rooms, const SelectionSet& islands, const HatchSettings& s) {
  for (;;) {
    ads_point picked;
    if (acedGetPoint(nullptr, "\nPick internal point of a room or Enter to exit:", picked) != RTNORM) return;
    RoomOutline room = rooms.outlineAt({picked[0], picked[1], rooms.elevation()});
    if (room.kind == RoomOutline::Kind::NoRoom) {
      acutPrintf("\nThe specified point is not inside a room");
      continue;
    }
    if (room.kind == RoomOutline::Kind::Open) {
      floorWallsServices().drawContour(room.points.get(), 1, true);
      continue;
    }
    ContourList loops(newContour(room.points.release()));
    appendIslands(islands, rooms.elevation(), loops.get());
    createFloorHatch(loops.get(), s.layer.c_str(), &s.angle, &s.scale, s.pattern.c_str());
  }
}

}  // namespace

void cmd_HFLOOR() {
  if (!editHatchSettings(true)) return;
  HatchSettings settings = floorHatchSettings();
  FloorWallsServices& walls = floorWallsServices();
  if (!walls.currentFloorRooms || !walls.drawContour) {
    (void)reportMissingWallService("The floor walls model");
    return;
  }
  std::unique_ptr<FloorRooms> rooms = walls.currentFloorRooms();
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // without it the key names its own layer
  (void)makeCatalogueLayer(settings.layer, catalogue, true, rooms->elevation(), true, nullptr);
  SelectionSet islands;
  ResbufPtr filter(acutBuildList(-3, 1001, xdata::kHatchIslands, 0));
  if (acedSSGet("X", nullptr, nullptr, filter.get(), islands.fill()) == RTNORM) islands.held();
  hatchPickedRooms(*rooms, islands, settings);
}

}  // namespace trlv
