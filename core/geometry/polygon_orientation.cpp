// The orientation of a closed polygon.
#include "core/geometry/polygon_orientation.h"

#include <vector>

#include "core/geometry/angle_order.h"
#include "core/geometry/angles.h"

namespace trlv {

namespace {

// The number of counter-clockwise turns the path's direction makes as it goes round: the
// winding of its edge vectors, joined in order, about the origin (crossings of the positive
// x axis, the lower half-plane taking y = 0). 0 also when some vertex turns too nearly
// straight on or back for its side to be clear; only then, or for a path that truly turns 0
// times, do the sums of angles decide.
int turningNumber(PointNode* polygon) {
  const Point3* prev = &lastNode(polygon)->point;
  const Point3* at = &polygon->point;
  double inX = at->x - prev->x, inY = at->y - prev->y;
  int turns = 0;
  for (PointNode* v = polygon; v != nullptr; v = v->next) {
    const Point3& next = nextVertex(polygon, v)->point;
    double outX = next.x - v->point.x, outY = next.y - v->point.y;
    int side = clearTurnSign(inX, inY, outX, outY);
    if (side == 0) return 0;
    if (inY <= 0.0 && outY > 0.0 && side > 0) ++turns;
    if (inY > 0.0 && outY <= 0.0 && side < 0) --turns;
    inX = outX;
    inY = outY;
  }
  return turns;
}

// With every turn clear, a(v) + b(v) is 2 pi at each vertex and sum a - sum b is 4 pi times
// the turning number, far beyond the sums' round-off: its sign decides alike.
bool clockwiseByAngleSums(PointNode* polygon) {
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

}  // namespace

bool isClockwise(PointNode* polygon) {
  if (polygon == nullptr) return true;
  int turns = turningNumber(polygon);
  if (turns != 0) return turns < 0;
  return clockwiseByAngleSums(polygon);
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
