// The fixed points of an object: the points of its FIXP section, one of which (the current
// one, 1-based fixedPointIndex) is placed on the picked point.
#pragma once

#include "objects/object_context.h"

namespace trlv {

// The current point and its kind; the origin and kind 0 when the index is past the list.
void currentFixedPoint(const ObjectContext& context, Point3& point, int& kind);

// Request 0: nothing changes, 1. Request 1: the first point of kind 3 becomes current, 3
// (0 when there is none). Request 2: the first point of kind 0, 0 (3 when none). Request 3:
// nothing changes, 2. Any other request: 0. point is the current point afterwards.
int selectFixedPoint(ObjectContext& context, Point3& point, int request);

// The next point of the group (below 2: kinds 0 and 1; 2 or more: kinds 2 and above) after
// the current one, wrapping once to the first, whose coordinates differ from point (z
// included): it becomes current and is the result; otherwise result is point and nothing
// changes.
void nextFixedPoint(const Point3& point, ObjectContext& context, Point3& result, int group);

}  // namespace trlv
