// What the room measures ask of outlines and of the objects standing in a room: perimeters,
// containment, and the entities of a floor that carry a group of extended data.
#pragma once

#include "adsapi.h"
#include "core/geometry/point_list.h"
#include "objects/object_selection.h"

namespace trlv {

// The point of a point group.
Point3 groupPoint(const resbuf* group);

// The sum of the plan distances between consecutive vertices, the last joined to the first.
double outlinePerimeter(const PointNode* polygon);

// Whether every vertex of the outline lies inside the polygon (pointInPolygon with the
// boundary mode; a point on the boundary counts as inside only in mode 1).
bool allInside(const PointNode* outline, PointNode* polygon, int boundaryMode);

// [working drawing] Every entity (of the type, when given) carrying the application's data.
EntityList entitiesCarrying(const char* application, const char* type = nullptr);

// [working drawing] The entities whose floor (a stair's own floor with stairFloor) lies within
// EPS of the elevation.
EntityList onFloorWithin(const EntityList& entities, double elevation, bool stairFloor);

// [working drawing] Whether the entity's insertion point (group 10) lies inside the polygon.
bool insertedInside(const ads_name entity, PointNode* polygon, int boundaryMode);

}  // namespace trlv
