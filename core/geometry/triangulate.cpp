// Ear-clipping triangulation of a planar polygon into a triangle list.
#include "core/geometry/triangulate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/geometry/angle_order.h"
#include "core/geometry/ear_scan.h"
#include "core/geometry/plan_orientation.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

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
  const PointNode* corners[] = {&u, &t, &w};
  const std::int32_t codes[] = {edgeCode(u, t, lastIndex), edgeCode(t, w, lastIndex),
                                edgeCode(w, u, lastIndex)};
  Point3 mapped[3];
  for (int i = 0; i < 3; ++i) transformPoint(matrix, corners[i]->point, mapped[i]);
  PointNode* points = newPointNode(mapped[0].x, mapped[0].y, mapped[0].z, kInnerEdge, 0, 0, 0);
  for (int i = 2; i >= 0; --i) {
    PointNode* node = newPointNode(mapped[i].x, mapped[i].y, mapped[i].z, codes[i], 0, 0, 0);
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
  // The sides' lengths are at most their sums along x and y: twice that bound leaves room for
  // the round-off of both, and spares the lengths for all but nearly flat corners.
  double cross = std::fabs(ux * wy - uy * wx);
  double bound = std::max(std::fabs(ux) + std::fabs(uy), std::fabs(wx) + std::fabs(wy));
  if (cross > 2.0 * drawingTolerance * bound) return false;
  double base = std::max(std::hypot(ux, uy), std::hypot(wx, wy));
  return cross <= drawingTolerance * base;
}

// Whether T = succ(U) is an ear tip; when not because of an edge, blocker is that edge.
bool isEarTip(EarScan& scan, int u, int& blocker) {
  blocker = -1;
  int t = scan.next(u), w = scan.next(t);
  const Point3 &pp = scan.node(scan.prev(u))->point, &pu = scan.node(u)->point;
  const Point3 &pt = scan.node(t)->point, &pw = scan.node(w)->point;
  const Point3& px = scan.node(scan.next(w))->point;
  if (foldsBack(pu, pt, pw)) return true;
  if (!turnsBelowHalf(pt, pw, pu)) return false;
  if (!sweepsBefore(pu, pt, pw, pp)) return false;
  if (!sweepsShorterTo(pw, pu, px, pt)) return false;
  blocker = scan.blockingEdge(u, t, w);
  return blocker < 0;
}

// Cuts the first ear in list order; false when the polygon has none.
bool clipEar(EarScan& scan, ContourNode*& triangles, int lastIndex, const Matrix4& matrix) {
  for (int u = scan.firstUnsettled(); u >= 0; u = scan.firstUnsettled()) {
    int blocker = -1;
    if (!isEarTip(scan, u, blocker)) {
      scan.settle(u, blocker);
      continue;
    }
    const PointNode* pu = scan.node(u);
    const PointNode* t = scan.node(scan.next(u));
    const PointNode* w = scan.node(scan.next(scan.next(u)));
    if (distance2d(pu->point, w->point) < kLargestDiagonal)
      triangles = addTriangle(triangles, *pu, *t, *w, lastIndex, matrix);
    scan.cutAfter(u);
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

ContourNode* triangulatePolygon(PointNode* polygon, int lastIndex, const Matrix4& matrix) {
  int size = countNodes(polygon);
  if (size < 3) {
    freePoints(polygon);
    return nullptr;
  }
  ContourNode* triangles = nullptr;
  PointNode* rest = nullptr;
  {
    EarScan scan(polygon);
    while (size >= 3 && clipEar(scan, triangles, lastIndex, matrix)) --size;
    rest = scan.release();
  }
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

}  // namespace trlv
