// The straightforward hole bridging and ear clipping, kept as the reference.
#include "core/geometry/tests/reference_triangulation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/plan_orientation.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/triangulate.h"

namespace trlv::reference {


namespace {

struct Bridge {
  ContourNode* ringNode = nullptr;
  ContourNode* hole = nullptr;
  PointNode* vertex = nullptr;
  double distance = 0.0;
  double angle = 0.0;  // angleBetween(R->succ(R), R->P), for the tie rule
};

double bridgeAngle(ContourNode* ring, ContourNode* r, const PointNode* p) {
  const Point3& at = r->head->point;
  return angleBetween(at, nextRingNode(ring, r)->head->point, at, p->point);
}

// Whether the candidate replaces the bridge held: strictly nearer, or the tie rule. The
// crossing test, the costly part, runs only for a candidate that would replace.
bool replaces(const Bridge& held, ContourNode* ring, ContourNode* r, PointNode* p, double d,
              double& angle) {
  if (held.ringNode == nullptr || d < held.distance) {
    angle = bridgeAngle(ring, r, p);
    return true;
  }
  if (d != held.distance || p != held.vertex) return false;  // exact: the tie rule's own test
  if (distance3d(r->head->point, held.ringNode->head->point) > drawingTolerance) return false;
  angle = bridgeAngle(ring, r, p);
  return angle < held.angle;
}

Bridge nearestBridge(ContourNode* ring, ContourNode* contours,
                     const std::set<const ContourNode*>& merged) {
  Bridge best;
  for (ContourNode* r = ring; r != nullptr; r = r->next) {
    for (ContourNode* hole = contours->next; hole != nullptr; hole = hole->next) {
      if (merged.count(hole) != 0) continue;
      for (PointNode* p = hole->head; p != nullptr; p = p->next) {
        double d = distance3d(r->head->point, p->point);
        double angle = 0.0;
        if (!replaces(best, ring, r, p, d, angle)) continue;
        if (segmentCrossesContours(r->head, p, contours)) continue;
        best = {r, hole, p, d, angle};
      }
    }
  }
  return best;
}

// Where a hole is joined to the ring, and how: after the ring node R come the hole's vertices
// walked clockwise from `first` once around, then the extra references (none, P, or P and R).
struct Join {
  ContourNode* ringNode = nullptr;
  ContourNode* hole = nullptr;
  PointNode* first = nullptr;
  std::vector<PointNode*> extra;
};

// The hole's next vertex on its clockwise walk.
PointNode* clockwiseStep(PointNode* hole, PointNode* v, bool forward) {
  return forward ? nextVertex(hole, v) : prevVertex(hole, v);
}

void insertJoin(const Join& join) {
  PointNode* hole = join.hole->head;
  bool forward = isClockwise(hole);
  ContourNode* after = join.ringNode;
  auto add = [&after](PointNode* v) {
    after->next = newRingNode(v, after->next);
    after = after->next;
  };
  PointNode* v = join.first;
  do {
    add(v);
    v = clockwiseStep(hole, v, forward);
  } while (v != join.first);
  for (PointNode* e : join.extra) add(e);
}

// A hole that touches the ring within drawingTolerance is joined where it touches, without a
// bridge, so that no bridge runs along an edge: a hole vertex P at the ring vertex R (R, the
// walk after P, ending with P, then R's successor), a hole vertex P on the ring edge R->S
// (R, P, the walk, P again, S), or the ring vertex R on a hole edge h->h' of the walk (R, h'
// and the walk ending with h, R again). The first touch in ring order is taken.
bool touchingJoin(ContourNode* ring, ContourNode* contours,
                  const std::set<const ContourNode*>& merged, Join& join) {
  for (ContourNode* r = ring; r != nullptr; r = r->next) {
    const Point3& at = r->head->point;
    const Point3& next = nextRingNode(ring, r)->head->point;
    for (ContourNode* hole = contours->next; hole != nullptr; hole = hole->next) {
      if (merged.count(hole) != 0) continue;
      bool forward = isClockwise(hole->head);
      for (PointNode* p = hole->head; p != nullptr; p = p->next) {
        PointNode* q = clockwiseStep(hole->head, p, forward);
        if (distance2d(at, p->point) <= drawingTolerance) {
          join = {r, hole, q, {}};
          return true;
        }
        if (planDistanceToSegment(p->point, at, next) <= drawingTolerance &&
            distance2d(next, p->point) > drawingTolerance) {
          join = {r, hole, p, {p}};
          return true;
        }
        if (planDistanceToSegment(at, p->point, q->point) <= drawingTolerance &&
            distance2d(at, q->point) > drawingTolerance) {
          join = {r, hole, q, {r->head}};
          return true;
        }
      }
    }
  }
  return false;
}

// Moves the hole to the front of the holes, right after the outer contour.
void moveHoleToFront(ContourNode* contours, ContourNode* hole) {
  ContourNode* before = contours;
  while (before->next != hole) before = before->next;
  before->next = hole->next;
  hole->next = contours->next;
  contours->next = hole;
}

}  // namespace

ContourNode* referenceBridgeHoles(ContourNode* contours) {
  if (contours == nullptr) return nullptr;
  for (ContourNode* c = contours; c != nullptr; c = c->next)
    c->head = removeDuplicatePoints(c->head);
  if (countNodes(contours->head) < 3) return nullptr;
  VertexRing ring(orientedRing(contours->head, false));
  std::set<const ContourNode*> merged;
  if (contoursCross(contours)) return nullptr;
  for (;;) {
    Join join;
    if (!touchingJoin(ring.get(), contours, merged, join)) {
      Bridge bridge = nearestBridge(ring.get(), contours, merged);
      if (bridge.ringNode == nullptr) break;
      join = {bridge.ringNode, bridge.hole, bridge.vertex, {bridge.vertex, bridge.ringNode->head}};
    }
    insertJoin(join);
    merged.insert(join.hole);
    moveHoleToFront(contours, join.hole);
  }
  return ring.release();
}




namespace {

constexpr std::int32_t kPolygonEdge = 0;
constexpr std::int32_t kInnerEdge = 1;

std::int32_t edgeCode(const PointNode& from, const PointNode& to, int lastIndex) {
  if (from.contourIndex != to.contourIndex) return kInnerEdge;
  bool adjacent = from.vertexIndex != lastIndex ? std::abs(from.vertexIndex - to.vertexIndex) <= 1
                                                : to.vertexIndex == 0;
  return adjacent ? kPolygonEdge : kInnerEdge;
}

// The triangle u, t, w mapped by the matrix, the first corner repeated; prepended to the list.
ContourNode* addTriangle(ContourNode* triangles, const PointNode& u, const PointNode& t,
                         const PointNode& w, int lastIndex, const Matrix4& matrix) {
  const PointNode* corners[] = {&u, &t, &w, &u};
  std::int32_t codes[] = {edgeCode(u, t, lastIndex), edgeCode(t, w, lastIndex),
                          edgeCode(w, u, lastIndex), kInnerEdge};
  PointNode* points = nullptr;
  for (int i = 3; i >= 0; --i) {
    Point3 p;
    transformPoint(matrix, corners[i]->point, p);
    PointNode* node = newPointNode(p.x, p.y, p.z, codes[i], 0, 0, 0);
    node->next = points;
    points = node;
  }
  ContourNode* triangle = newContour(points);
  triangle->next = triangles;
  return triangle;
}

// The path folds back on itself at T: U and W lie on the same side of T within
// drawingTolerance of one line. A hole joined along an outline edge leaves such spikes; cut as
// a face of no area, each one leaves the polygon as it was.
bool foldsBack(const Point3& u, const Point3& t, const Point3& w) {
  double ux = u.x - t.x, uy = u.y - t.y, wx = w.x - t.x, wy = w.y - t.y;
  if (ux * wx + uy * wy <= 0.0) return false;
  double base = std::max(std::hypot(ux, uy), std::hypot(wx, wy));
  return std::fabs(ux * wy - uy * wx) <= drawingTolerance * base;
}

bool isEarTip(PointNode* polygon, PointNode* p, PointNode* u) {
  PointNode* t = nextVertex(polygon, u);
  PointNode* w = nextVertex(polygon, t);
  PointNode* x = nextVertex(polygon, w);
  const Point3 &pu = u->point, &pt = t->point, &pw = w->point;
  if (foldsBack(pu, pt, pw)) return true;
  if (!(angleBetween(pt, pw, pt, pu) < piValue)) return false;
  if (!(angleBetween(pu, pt, pu, pw) < angleBetween(pu, pt, pu, p->point))) return false;
  if (!(angleBetween(pw, pu, pw, pt) < angleBetween(pw, x->point, pw, pt))) return false;
  return !diagonalCrossesEdges(polygon, u, t, w);
}

// Cuts one ear; false when the polygon has none.
bool clipEar(PointNode*& polygon, ContourNode*& triangles, int lastIndex, const Matrix4& matrix) {
  PointNode* p = lastNode(polygon);
  for (PointNode* u = polygon; u != nullptr; p = u, u = u->next) {
    if (!isEarTip(polygon, p, u)) continue;
    PointNode* t = nextVertex(polygon, u);
    PointNode* w = nextVertex(polygon, t);
    if (distance2d(u->point, w->point) < kLargestDiagonal)
      triangles = addTriangle(triangles, *u, *t, *w, lastIndex, matrix);
    removePoint(&polygon, t);
    return true;
  }
  return false;
}

// The fan around the head covers the rest only when none of its triangles turns clockwise by
// more than drawingTolerance (the height over the longer of its two sides from the head).
bool fanCoversRest(PointNode* rest) {
  const Point3& head = rest->point;
  for (PointNode* b = rest->next; b != nullptr && b->next != nullptr; b = b->next) {
    const Point3 &pb = b->point, &pc = b->next->point;
    if (planSide(head, pb, pc) != Side::Right) continue;
    double base = std::max(distance2d(head, pb), distance2d(head, pc));
    double twiceArea = (pb.x - head.x) * (pc.y - head.y) - (pb.y - head.y) * (pc.x - head.x);
    if (-twiceArea > drawingTolerance * base) return false;
  }
  return true;
}

}  // namespace

ContourNode* referenceTriangulatePolygon(PointNode* polygon, int lastIndex, const Matrix4& matrix) {
  int size = countNodes(polygon);
  if (size < 3) {
    freePoints(polygon);
    return nullptr;
  }
  ContourNode* triangles = nullptr;
  PointNode* rest = polygon;
  while (size >= 3 && clipEar(rest, triangles, lastIndex, matrix)) --size;
  if (size >= 3 && !fanCoversRest(rest)) {
    freePoints(rest);
    freeContours(triangles);
    return nullptr;
  }
  for (; size >= 3; --size) {
    triangles = addTriangle(triangles, *rest, *rest->next, *rest->next->next, lastIndex, matrix);
    removePoint(&rest, rest->next);
  }
  freePoints(rest);
  return triangles;
}

}  // namespace trlv::reference
