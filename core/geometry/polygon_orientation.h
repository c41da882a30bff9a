// The orientation of a closed polygon and its reversal keeping edge codes with their edges.
#pragma once

#include "core/geometry/contour_list.h"

namespace trlv {

// With a(v) = angleBetween(v->next, v->prev) and b(v) = angleBetween(v->prev, v->next) over
// every vertex, clockwise when sum a >= sum b; an empty list, and equal sums, count as
// clockwise.
bool isClockwise(PointNode* polygon);

// A vertex-reference ring over the polygon in the orientation asked: the polygon's own order
// when it has it, else the reverse. The caller frees the ring (freeRing).
ContourNode* orientedRing(PointNode* polygon, bool clockwise);

enum OrientMode : int { kOrientClockwise = 0, kOrientCounterClockwise = 1 };

// Removes duplicate points, then (with more than two points) gives the polygon the orientation
// of the mode (0 clockwise, 1 counter-clockwise, any other leaves it): a reversal keeps the
// first vertex first (first, last, ..., second) and moves every edge code with its edge.
// reversed, when given, is set to 1 when the polygon was reversed, else 0. Returns the head.
PointNode* orientPolygon(int mode, PointNode* polygon, int* reversed);

}  // namespace trlv
