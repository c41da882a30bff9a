// Polygons for the shadow tests: built from point tables, measured in plan and moved.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/geometry/contour_list.h"

namespace trlv::test {

inline PointList polygonOf(std::initializer_list<Point3> points) {
  PointNode* head = nullptr;
  for (const Point3& p : points) appendPoint(&head, p, 0, 0, 0);
  return PointList(head);
}

// A counter-clockwise axis-aligned rectangle at height z.
inline PointList rectangle(double x0, double y0, double x1, double y1, double z = 0.0) {
  return polygonOf({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
}

// Signed plan area (shoelace).
inline double signedArea(const PointNode* polygon) {
  double sum = 0.0;
  for (const PointNode* v = polygon; v != nullptr; v = v->next) {
    const PointNode* w = v->next != nullptr ? v->next : polygon;
    sum += v->point.x * w->point.y - w->point.x * v->point.y;
  }
  return sum / 2.0;
}

inline double piecesArea(const ContourNode* pieces) {
  double total = 0.0;
  for (; pieces != nullptr; pieces = pieces->next) total += std::fabs(signedArea(pieces->head));
  return total;
}

// Each point moved by (dx, dy) and, with mirror, reflected in the y axis first; the order is
// reversed too when mirrored, so the polygon keeps its turning sense.
inline PointList moved(const PointNode* polygon, double dx, double dy, bool mirror) {
  std::vector<Point3> points;
  for (const PointNode* v = polygon; v != nullptr; v = v->next)
    points.push_back({(mirror ? -v->point.x : v->point.x) + dx, v->point.y + dy, v->point.z});
  PointNode* head = nullptr;
  if (mirror)
    for (auto it = points.rbegin(); it != points.rend(); ++it) appendPoint(&head, *it, 0, 0, 0);
  else
    for (const Point3& p : points) appendPoint(&head, p, 0, 0, 0);
  return PointList(head);
}

// One entry's list of polygons, in the given order.
inline ContourList listOf(std::vector<PointList> polygons) {
  ContourNode* head = nullptr;
  for (auto it = polygons.rbegin(); it != polygons.rend(); ++it) {
    ContourNode* node = newContour(it->release());
    node->next = head;
    head = node;
  }
  return ContourList(head);
}

}  // namespace trlv::test
