// Crossing tests on polygons, rings and contour lists.
#include "core/geometry/polygon_crossings.h"

#include <algorithm>

#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// Boxes of two segments apart by more than the host's intersection tolerance cannot meet; the
// host is asked only about the others. The margin keeps every answer the host would give.
bool boxesApart(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                bool withZ = true) {
  double margin = std::max(AcGeContext::gTol.equalPoint(), drawingGeTol.equalPoint());
  auto apart = [margin](double p1, double p2, double q1, double q2) {
    return std::max(p1, p2) + margin < std::min(q1, q2) ||
           std::max(q1, q2) + margin < std::min(p1, p2);
  };
  return apart(a1.x, a2.x, b1.x, b2.x) || apart(a1.y, a2.y, b1.y, b2.y) ||
         (withZ && apart(a1.z, a2.z, b1.z, b2.z));
}

bool segmentsMeet(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                  Point3& at) {
  if (boxesApart(a1, a2, b1, b2)) return false;
  return intersectHostLines(a1, a2, b1, b2, true, at);
}

bool touches(const PointNode* p, const PointNode* q, const PointNode* u, const PointNode* t,
             const PointNode* w) {
  return p == u || p == t || p == w || q == u || q == t || q == w;
}

bool atAnEnd(const Point3& x, const Point3& e1, const Point3& e2) {
  return samePoint(x, e1, false) || samePoint(x, e2, false);
}

}  // namespace

bool isSimplePolygon(PointNode* polygon) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    const Point3& p2 = nextVertex(polygon, p)->point;
    for (PointNode* q = p->next; q != nullptr; q = q->next) {
      const Point3& q2 = nextVertex(polygon, q)->point;
      if (boxesApart(p->point, p2, q->point, q2, false)) continue;
      Point3 x;
      if (!intersectLines2d(p->point, p2, q->point, q2, x, drawingGeTol, true)) continue;
      if (!atAnEnd(x, p->point, p2) && !atAnEnd(x, q->point, q2)) return false;
    }
  }
  return true;
}

bool diagonalCrossesEdges(PointNode* polygon, const PointNode* u, const PointNode* t,
                          const PointNode* w) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    const PointNode* q = nextVertex(polygon, p);
    if (touches(p, q, u, t, w)) continue;
    Point3 x;
    if (!segmentsMeet(p->point, q->point, u->point, w->point, x)) continue;
    if (!(atAnEnd(x, p->point, q->point) && atAnEnd(x, u->point, w->point))) return true;
  }
  return false;
}

bool diagonalCrossesPolygon(PointNode* polygon, const PointNode* u, const PointNode* t,
                            const PointNode* w) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    const PointNode* q = nextVertex(polygon, p);
    Point3 x;
    if (!touches(p, q, u, t, w) && segmentsMeet(u->point, w->point, p->point, q->point, x))
      return true;
  }
  return false;
}

bool segmentCrossesRing(ContourNode* ring, const PointNode* u, const PointNode* t,
                        const PointNode* w) {
  for (ContourNode* n = ring; n != nullptr; n = n->next) {
    const PointNode* p = n->head;
    const PointNode* q = nextRingNode(ring, n)->head;
    Point3 x;
    if (!touches(p, q, u, t, w) && segmentsMeet(u->point, w->point, p->point, q->point, x))
      return true;
  }
  return false;
}

bool segmentCrossesContours(const PointNode* a, const PointNode* b, ContourNode* contours) {
  if (a == nullptr || b == nullptr || contours == nullptr) return false;
  for (ContourNode* c = contours; c != nullptr; c = c->next) {
    for (PointNode* p = c->head; p != nullptr; p = p->next) {
      const PointNode* q = nextVertex(c->head, p);
      if (p == a || p == b || q == a || q == b) continue;
      Point3 x;
      if (segmentsMeet(a->point, b->point, p->point, q->point, x)) return true;
    }
  }
  return false;
}

}  // namespace trlv
