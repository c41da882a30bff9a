// The area and the plane of a closed polygon.
#include "core/geometry/polygon_area.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/planes.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/user_break.h"

namespace trlv {

namespace {

const Point3& at(const ContourNode* n) { return n->head->point; }

// V convex, its successor A reflex, N = succ(A) turned no farther than its own successor, and
// the cut V-N crossing no edge of the polygon away from V, A and N.
bool cutsNotch(PointNode* polygon, ContourNode* ring, ContourNode* before, ContourNode* v) {
  ContourNode* a = nextRingNode(ring, v);
  ContourNode* n = nextRingNode(ring, a);
  ContourNode* afterN = nextRingNode(ring, n);
  if (!(angleBetween(at(v), at(a), at(v), at(before)) > piValue)) return false;
  if (!(angleBetween(at(a), at(n), at(a), at(v)) < piValue)) return false;
  if (!(angleBetween(at(n), at(v), at(n), at(a)) <= angleBetween(at(n), at(afterN), at(n), at(a))))
    return false;
  return !diagonalCrossesPolygon(polygon, v->head, a->head, n->head);
}

// Half the product of the sides times the sine of the angle between them at the corner.
double cornerTriangle(const Point3& p, const Point3& corner, const Point3& q) {
  return 0.5 * distance3d(p, corner) * distance3d(corner, q) *
         std::sin(angleBetween(corner, q, corner, p));
}

// The fan from the head: each triangle (head, B, C) with B removed after it.
double fanArea(VertexRing& ring, int size) {
  double total = 0.0;
  for (; size >= 3; --size) {
    ContourNode* head = ring.get();
    ContourNode* b = head->next;
    total -= cornerTriangle(at(head), at(b), at(nextRingNode(head, b)));
    ring.reset(removeRingNode(ring.release(), b));
  }
  return total;
}

double crossLength(const Point3& u, const Point3& w) {
  double x = u.y * w.z - u.z * w.y, y = u.z * w.x - u.x * w.z, z = u.x * w.y - u.y * w.x;
  return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

double polygonArea(PointNode* polygon) {
  int size = countNodes(polygon);
  if (size < 3) return kAreaTooFewPoints;
  VertexRing ring(orientedRing(polygon, true));
  double notches = 0.0;
  for (;;) {
    ContourNode* notch = nullptr;
    // A triangle has no notch; the guard keeps a degenerate outline from emptying the ring.
    ContourNode* before = prevRingNode(ring.get(), ring.get());
    for (ContourNode* v = ring.get(); size > 3 && v != nullptr && notch == nullptr;
         before = v, v = v->next)
      if (cutsNotch(polygon, ring.get(), before, v)) notch = v;
    if (notch != nullptr) {
      ContourNode* a = nextRingNode(ring.get(), notch);
      notches -= cornerTriangle(at(notch), at(a), at(nextRingNode(ring.get(), a)));
      ring.reset(removeRingNode(ring.release(), a));
      --size;
    }
    if (userBreak()) return kAreaUserBreak;
    if (notch == nullptr) break;
  }
  return fanArea(ring, size) + notches;
}

bool polygonPlane(PointNode* polygon, double& a, double& b, double& c, double& d) {
  if (countNodes(polygon) < 3) return false;
  const PointNode* best = nullptr;
  double largest = -1.0;
  for (PointNode* v = polygon; v != nullptr; v = v->next) {
    const PointNode* nb = nextVertex(polygon, v);
    const PointNode* nc = nextVertex(polygon, nb);
    const Point3 &p = v->point, &q = nb->point, &r = nc->point;
    double length = crossLength({p.x - q.x, p.y - q.y, p.z - q.z}, {r.x - q.x, r.y - q.y, r.z - q.z});
    if (length > largest) {
      largest = length;
      best = v;
    }
  }
  if (largest < EPS) return false;
  const PointNode* nb = nextVertex(polygon, best);
  return planeFrom3Points(best->point, nb->point, nextVertex(polygon, nb)->point, a, b, c, d);
}

}  // namespace trlv
