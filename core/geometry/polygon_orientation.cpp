// The orientation of a closed polygon.
#include "core/geometry/polygon_orientation.h"

#include <vector>

#include "core/geometry/angles.h"

namespace trlv {

bool isClockwise(PointNode* polygon) {
  double sumA = 0.0, sumB = 0.0;
  PointNode* prev = lastNode(polygon);
  for (PointNode* v = polygon; v != nullptr; prev = v, v = v->next) {
    const Point3& p = prev->point;
    const Point3& n = nextVertex(polygon, v)->point;
    sumA += angleBetween(v->point, n, v->point, p);
    sumB += angleBetween(v->point, p, v->point, n);
  }
  return sumA >= sumB;
}

namespace {
// first, second, ..., last becomes first, last, ..., second; each node then takes the edge
// code of its new successor, the last one the old first node's code.
PointNode* reverseKeepingFirst(PointNode* polygon) {
  std::int32_t firstCode = polygon->edgeCode;
  polygon->next = reversePoints(polygon->next);
  for (PointNode* n = polygon; n->next != nullptr; n = n->next) n->edgeCode = n->next->edgeCode;
  lastNode(polygon)->edgeCode = firstCode;
  return polygon;
}
}  // namespace

PointNode* orientPolygon(int mode, PointNode* polygon, int* reversed) {
  if (reversed != nullptr) *reversed = 0;
  polygon = removeDuplicatePoints(polygon);
  if (countNodes(polygon) <= 2) return polygon;
  if (mode != kOrientClockwise && mode != kOrientCounterClockwise) return polygon;
  bool wantClockwise = mode == kOrientClockwise;
  if (isClockwise(polygon) == wantClockwise) return polygon;
  if (reversed != nullptr) *reversed = 1;
  return reverseKeepingFirst(polygon);
}

ContourNode* orientedRing(PointNode* polygon, bool clockwise) {
  bool reverse = isClockwise(polygon) != clockwise;
  ContourNode* ring = nullptr;
  ContourNode** tail = &ring;
  for (PointNode* v = polygon; v != nullptr; v = v->next) {
    if (reverse) {
      ring = newRingNode(v, ring);
    } else {
      *tail = newRingNode(v, nullptr);
      tail = &(*tail)->next;
    }
  }
  return ring;
}

}  // namespace trlv
