// Whether a point lies inside a closed polygon.
#include "core/geometry/point_in_polygon.h"

#include <limits>

#include "core/geometry/collinear.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

bool onAnyEdge2d(const Point3& point, PointNode* polygon, double tolerance) {
  for (PointNode* p = polygon; p != nullptr; p = p->next)
    if (isPointOnSegment2d(point, p->point, nextVertex(polygon, p)->point, tolerance)) return true;
  return false;
}

bool onAnyEdge3d(const Point3& point, PointNode* polygon) {
  for (PointNode* p = polygon; p != nullptr; p = p->next)
    if (isPointOnSegment(point, p->point, nextVertex(polygon, p)->point)) return true;
  return false;
}

// Distances are taken from the head vertex: when every vertex is nearer to it than the point is,
// the polygon fits in a circle that leaves the point out. The list must not be empty.
bool fartherThanEveryVertex(const Point3& point, PointNode* polygon) {
  double d = distance2d(point, polygon->point);
  for (PointNode* v = polygon; v != nullptr; v = v->next)
    if (distance2d(v->point, polygon->point) >= d) return false;
  return true;
}

void clearMarks(PointNode* polygon) {
  for (PointNode* v = polygon; v != nullptr; v = v->next) v->mark = 0;
}

// The unmarked-edge start whose ends are nearest the point by the sum of plan distances.
PointNode* nearestOpenEdge(const Point3& point, PointNode* polygon) {
  PointNode* best = nullptr;
  double bestSum = std::numeric_limits<double>::infinity();
  for (PointNode* e = polygon; e != nullptr; e = e->next) {
    PointNode* s = nextVertex(polygon, e);
    if (e->mark != 0 && s->mark != 0) continue;
    double sum = distance2d(e->point, point) + distance2d(s->point, point);
    if (sum < bestSum) {
      bestSum = sum;
      best = e;
    }
  }
  return best;
}

// Inserts the point after e through the nearest edge that keeps the polygon simple; null when
// no edge does.
PointNode* insertNotch(const Point3& point, PointNode* polygon) {
  for (;;) {
    PointNode* e = nearestOpenEdge(point, polygon);
    if (e == nullptr) return nullptr;
    PointNode* notch = newPointNode(point.x, point.y, point.z, 0, 0, 0, 0);
    notch->next = e->next;
    e->next = notch;
    if (isSimplePolygon(polygon)) return notch;
    e->next = notch->next;
    delete notch;
    // Marking both ends closes the edge just tried, so each failed round leaves fewer open edges
    // and the loop ends.
    e->mark = 1;
    nextVertex(polygon, e)->mark = 1;
  }
}

}  // namespace

int pointInPolygon(const Point3& point, PointNode* polygon, int boundaryMode) {
  // Points on an edge are settled first because the ray test splits them: on a square from 0 to 4,
  // (0, 2) would give 0 and (4, 2) would give 1.
  if (boundaryMode != kBoundaryRayTest &&
      onAnyEdge2d(point, polygon, kBoundaryToleranceFactor * drawingTolerance))
    return boundaryMode == kBoundaryOnIsTwo ? 2 : 0;
  int inside = 0;
  for (PointNode* n = polygon; n != nullptr; n = n->next) {
    const Point3& p = n->point;
    const Point3& q = nextVertex(polygon, n)->point;
    // With the point at y = 2, an edge from 0 to 2 counts and the next from 2 to 4 does not, so
    // their shared vertex toggles once. Level edges never span, which keeps the division below off
    // zero.
    bool spans = (p.y < point.y && point.y <= q.y) || (q.y < point.y && point.y <= p.y);
    if (!spans) continue;
    double x = p.x + (q.x - p.x) * (point.y - p.y) / (q.y - p.y);
    if (x < point.x) inside ^= 1;
  }
  return inside;
}

int pointInPolygonArea(const Point3& point, PointNode* polygon, int onEdge) {
  if (countNodes(polygon) < 3) return 0;
  if (onAnyEdge3d(point, polygon)) return onEdge;
  if (fartherThanEveryVertex(point, polygon)) return 0;
  double before = polygonArea(polygon);
  if (before < EPS) return 0;
  for (PointNode* e = polygon; e != nullptr; e = e->next) {
    PointNode* s = nextVertex(polygon, e);
    // An edge in line with the point would give a notch of no area, so it is closed beforehand.
    if (collinear3(e->point, s->point, point, drawingTolerance)) e->mark = s->mark = 1;
  }
  PointNode* notch = insertNotch(point, polygon);
  // Cleared before the null check, so that both ways out leave the marks 0.
  clearMarks(polygon);
  if (notch == nullptr) return 0;
  double after = polygonArea(polygon);
  removePoint(&polygon, notch);
  // On a 4 by 4 square, a notch from the left edge to (1, 2) cuts 16 to 14 and gives 1; one to
  // (-1, 2) raises it to 18 and gives 0.
  return before > after ? 1 : 0;
}

}  // namespace trlv
