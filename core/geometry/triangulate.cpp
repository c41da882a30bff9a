// Ear-clipping triangulation of a planar polygon into a triangle list.
#include "core/geometry/triangulate.h"

#include <cstdlib>

#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_crossings.h"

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

bool isEarTip(PointNode* polygon, PointNode* p, PointNode* u) {
  PointNode* t = nextVertex(polygon, u);
  PointNode* w = nextVertex(polygon, t);
  PointNode* x = nextVertex(polygon, w);
  const Point3 &pu = u->point, &pt = t->point, &pw = w->point;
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

}  // namespace

ContourNode* triangulatePolygon(PointNode* polygon, int lastIndex, const Matrix4& matrix) {
  int size = countNodes(polygon);
  if (size < 3) {
    freePoints(polygon);
    return nullptr;
  }
  ContourNode* triangles = nullptr;
  PointNode* rest = polygon;
  while (size >= 3 && clipEar(rest, triangles, lastIndex, matrix)) --size;
  for (; size >= 3; --size) {
    triangles = addTriangle(triangles, *rest, *rest->next, *rest->next->next, lastIndex, matrix);
    removePoint(&rest, rest->next);
  }
  freePoints(rest);
  return triangles;
}

}  // namespace trlv
