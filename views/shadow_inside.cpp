// The tolerant point test, polygon containment and bridge marks of shadow polygons.
#include <algorithm>
#include <cmath>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_polygons.h"

namespace trlv {

// Tests in plan whether points and polygons lie inside a polygon, treating a band of the wide
// tolerance along its edges as the boundary, and marks bridge edges. isPolygonInside goes from
// cheap tests to costly ones: vertices first, then the stretches of edge between crossings, and a
// point near a corner only when everything tested so far lay on the boundary. One outside point
// settles the answer as no, whatever was found before it.
double shadowWideTolerance() { return kShadowWideFactor * drawingTolerance; }

bool samePointXY(const Point3& a, const Point3& b, double tol) {
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

namespace {

double distanceToSegment(const Point3& p, const Point3& a, const Point3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // An edge of no length leaves t at 0, which gives the distance to its start and avoids a
  // division by zero.
  double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  // Keeps the nearest point on the segment. For an edge from (0,0) to (10,0) and the point (13,4),
  // t falls from 1.3 to 1 and the distance is 5, not 4.
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool onBoundary(const Point3& point, PointNode* polygon) {
  for (PointNode* v = polygon; v != nullptr; v = v->next)
    if (distanceToSegment(point, v->point, nextVertex(polygon, v)->point) <= shadowWideTolerance())
      return true;
  return false;
}

}  // namespace

// kBoundaryRayTest skips the band and leaves the answer to the ray test alone. In the other modes
// a point within the band gives 2 for kBoundaryOnIsTwo and 0 otherwise.
int shadowPointInPolygon(const Point3& point, PointNode* polygon, int boundaryMode) {
  if (boundaryMode != kBoundaryRayTest && onBoundary(point, polygon))
    return boundaryMode == kBoundaryOnIsTwo ? 2 : 0;
  return pointInPolygon(point, polygon, kBoundaryRayTest);
}

namespace {

enum class Containment { Outside, Strict, Touching };

bool anyVertexStrictlyInside(PointNode* of, PointNode* polygon) {
  for (PointNode* v = of; v != nullptr; v = v->next)
    if (shadowPointInPolygon(v->point, polygon, kBoundaryOnIsOut) == 1) return true;
  return false;
}

// Folds one tested point into the running answer: outside ends it, inside makes it strict.
Containment classify(const Point3& point, PointNode* b, Containment sofar) {
  const int where = shadowPointInPolygon(point, b, kBoundaryOnIsTwo);
  if (where == 0) return Containment::Outside;
  // A point on the boundary changes nothing, so an answer that is already strict stays strict.
  return where == 1 ? Containment::Strict : sofar;
}

Containment classifyVertices(PointNode* a, PointNode* b) {
  Containment answer = Containment::Touching;
  for (PointNode* v = a; v != nullptr && answer != Containment::Outside; v = v->next)
    answer = classify(v->point, b, answer);
  return answer;
}

// Between two crossings of one edge of a with b's boundary, the edge runs inside or outside b.
Containment classifyEdgeRuns(PointNode* a, PointNode* b, Containment answer) {
  if (b->next == nullptr) return answer;
  for (PointNode* e = a; e != nullptr; e = e->next) {
    const Point3& e0 = e->point;
    const Point3& e1 = nextVertex(a, e)->point;
    for (PointNode* f = b; f != nullptr; f = f->next) {
      Point3 x;
      if (!intersectLines2d(e0, e1, f->point, nextVertex(b, f)->point, x, drawingGeTol, true))
        continue;
      for (PointNode* g = nextVertex(b, f); g != f; g = nextVertex(b, g)) {
        Point3 y;
        // Two edges of b that meet in a corner can give the same crossing twice, and no run lies
        // between equal points.
        if (!intersectLines2d(e0, e1, g->point, nextVertex(b, g)->point, y, drawingGeTol, true) ||
            samePointXY(x, y, shadowWideTolerance()))
          continue;
        // Vertices alone miss an edge that spans a notch in b. With crossings at (3,0) and (7,0),
        // the point (5,0) is tested and shows whether the edge leaves b there.
        Point3 mid;
        midPoint(x, y, mid);
        answer = classify(mid, b, answer);
        if (answer == Containment::Outside) return answer;
      }
    }
  }
  return answer;
}

// a touches b's boundary wherever tested: decide at a point just inside a near one of its
// corners.
int insideByCornerPoint(PointNode* a, PointNode* b) {
  for (PointNode* p = a; p != nullptr; p = p->next)
    for (PointNode* q = p->next; q != nullptr; q = q->next)
      for (PointNode* r = q->next; r != nullptr; r = r->next) {
        Point3 pq, m;
        midPoint(p->point, q->point, pq);
        // This weighs r by a half and p and q by a quarter each, so the point falls within their
        // triangle: (0,0), (8,0) and (0,8) give (2,4).
        midPoint(r->point, pq, m);
        // The triangle of three corners may lie outside a concave a, so such points are passed
        // over. The first point strictly inside a decides alone.
        if (shadowPointInPolygon(m, a, kBoundaryOnIsOut) == 1)
          return shadowPointInPolygon(m, b, kBoundaryOnIsOut) == 1 ? 1 : 0;
      }
  // Reached when no three corners give a point strictly inside a, as with fewer than three points
  // or a sliver; a then counts as inside.
  return 1;
}

}  // namespace

int isPolygonInside(PointNode* a, PointNode* b) {
  if (a == nullptr || b == nullptr) return 0;
  // A corner of b strictly inside a means that a reaches past b's boundary, even if a's own
  // vertices all lie within b.
  if (anyVertexStrictlyInside(b, a)) return 0;
  Containment answer = classifyVertices(a, b);
  if (answer != Containment::Outside) answer = classifyEdgeRuns(a, b, answer);
  if (answer == Containment::Outside) return 0;
  if (answer == Containment::Strict) return 1;
  return insideByCornerPoint(a, b);
}

bool markBridgeEdges(PointNode* polygon) {
  bool marked = false;
  for (PointNode* v = polygon; v != nullptr; v = v->next) {
    PointNode* vNext = nextVertex(polygon, v);
    for (PointNode* w = vNext->next; w != nullptr; w = w->next) {
      PointNode* wNext = nextVertex(polygon, w);
      // A bridge is walked once each way, so its two edges join the same points in opposite
      // directions: A to B and later B to A. Each edge is marked at its starting vertex, and marks
      // set earlier are not cleared.
      if (samePoint(v->point, wNext->point, false) && samePoint(vNext->point, w->point, false)) {
        v->mark = 1;
        w->mark = 1;
        marked = true;
      }
    }
  }
  return marked;
}

}  // namespace trlv
