// Outlines and the objects of a floor, as the room measures read them.
#include "rooms/calculation/room_outline.h"

#include <cmath>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/layers/entity_floor.h"

namespace trlv {

// Selects a floor's entities and tests them against outlines for the room measures.
// entitiesCarrying gathers candidates from the whole drawing, onFloorWithin narrows them to one
// elevation, and insertedInside or allInside then decides whether each belongs to the room.
Point3 groupPoint(const resbuf* group) {
  return {group->resval.rpoint[0], group->resval.rpoint[1], group->resval.rpoint[2]};
}

double outlinePerimeter(const PointNode* polygon) {
  double length = 0.0;
  for (const PointNode* p = polygon; p != nullptr; p = p->next) {
    // The last vertex wraps to the first, so a 10 by 10 square gives 40 without repeating its
    // first point.
    length += distance2d(p->point, (p->next != nullptr ? p->next : polygon)->point);
  }
  return length;
}

// A null outline has no vertex to fail and yields true, so callers test for one first.
bool allInside(const PointNode* outline, PointNode* polygon, int boundaryMode) {
  for (const PointNode* p = outline; p != nullptr; p = p->next) {
    if (pointInPolygon(p->point, polygon, boundaryMode) == 0) return false;
  }
  return true;
}

EntityList entitiesCarrying(const char* application, const char* type) {
  // RTDXF0 stands for group 0 here, since a plain 0 would end the list.
  ResbufPtr filter(type != nullptr ? acutBuildList(RTDXF0, type, -3, 1001, application, 0)
                                   : acutBuildList(-3, 1001, application, 0));
  ads_name set;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return {};
  return takeSelection(set);
}

EntityList onFloorWithin(const EntityList& entities, double elevation, bool stairFloor) {
  EntityList kept;
  for (const EntityRef& e : entities) {
    double own = 0.0;
    // An entity whose floor cannot be read is dropped.
    if (entityFloorElevation(e.name, own, nullptr, stairFloor) && std::fabs(own - elevation) < EPS) {
      kept.push_back(e);
    }
  }
  return kept;
}

bool insertedInside(const ads_name entity, PointNode* polygon, int boundaryMode) {
  ResbufPtr data(acdbEntGet(entity));
  const resbuf* at = findGroup(data.get(), 10);
  return at != nullptr && pointInPolygon(groupPoint(at), polygon, boundaryMode) != 0;
}

}  // namespace trlv
