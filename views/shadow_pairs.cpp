// Pair passes of the shadow union steps.
#include "views/shadow_pairs.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_polygons.h"

namespace trlv {
namespace {

constexpr std::int32_t kInsertedNode = -1;

void clearTags(PointNode* polygon) {
  for (PointNode* v = polygon; v != nullptr; v = v->next) v->contourIndex = 0;
}

ContourNode* unlinkAndFree(ContourNode* list, ContourNode* node, ContourNode*& after) {
  after = node->next;
  ContourNode** link = &list;
  while (*link != node) link = &(*link)->next;
  *link = node->next;
  node->next = nullptr;
  freeContours(node);
  return list;
}

struct PlanBox {
  double x0, y0, x1, y1;
};

PlanBox boxOf(const PointNode* polygon) {
  PlanBox box{polygon->point.x, polygon->point.y, polygon->point.x, polygon->point.y};
  for (const PointNode* v = polygon->next; v != nullptr; v = v->next) {
    box.x0 = std::min(box.x0, v->point.x);
    box.y0 = std::min(box.y0, v->point.y);
    box.x1 = std::max(box.x1, v->point.x);
    box.y1 = std::max(box.y1, v->point.y);
  }
  return box;
}

// Polygons whose boxes lie apart by more than the wide tolerance neither touch nor contain
// one another, so no step changes them.
bool apart(const PlanBox& a, const PlanBox& b) {
  const double tol = shadowWideTolerance();
  return a.x1 + tol < b.x0 || b.x1 + tol < a.x0 || a.y1 + tol < b.y0 || b.y1 + tol < a.y0;
}

int totalVertices(const ContourNode* polygons) {
  int total = 0;
  for (; polygons != nullptr; polygons = polygons->next) total += countNodes(polygons->head);
  return total;
}

}  // namespace

CrossingResult insertPairCrossings(ContourNode& r, ContourNode& s, Coincidence coincide) {
  clearTags(r.head);
  clearTags(s.head);
  CrossingRules rules;
  rules.coincide = coincide;
  rules.stamp = [](PointNode& inserted, const PointNode&, bool) {
    inserted.contourIndex = kInsertedNode;
  };
  return insertCrossings(r.head, s.head, rules);
}

void removeInsertedNodes(ContourNode& polygon) {
  PointNode* v = polygon.head;
  while (v != nullptr)
    v = v->contourIndex == kInsertedNode ? removePoint(&polygon.head, v) : v->next;
  polygon.count = countNodes(polygon.head);
}

void insertVerticesOnEdges(ContourNode& polygon, PointNode* other) {
  for (PointNode* v = polygon.head; v != nullptr;) {
    PointNode* end = nextVertex(polygon.head, v);
    std::vector<std::pair<double, Point3>> onEdge;
    for (const PointNode* w = other; w != nullptr; w = w->next)
      if (!coincideNarrow(w->point, v->point) && !coincideNarrow(w->point, end->point) &&
          planDistanceToSegment(w->point, v->point, end->point) <= drawingTolerance)
        onEdge.emplace_back(distance2d(v->point, w->point), w->point);
    std::sort(onEdge.begin(), onEdge.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    PointNode* after = v;
    for (const auto& [along, point] : onEdge) {
      if (coincideNarrow(point, after->point)) continue;
      PointNode* inserted = newPointNode(point.x, point.y, point.z, 0, 0, kInsertedNode, 0);
      inserted->next = after->next;
      after->next = inserted;
      after = inserted;
    }
    v = after->next;
  }
  polygon.count = countNodes(polygon.head);
}

std::vector<PointNode*> verticesOf(PointNode* polygon) {
  std::vector<PointNode*> vertices;
  for (PointNode* v = polygon; v != nullptr; v = v->next) vertices.push_back(v);
  return vertices;
}

PointNode* polygonFrom(const std::vector<Point3>& points) {
  PointNode* head = nullptr;
  for (const Point3& p : points) appendPoint(&head, p, 0, 0, 0);
  return head;
}

void replacePoints(ContourNode& polygon, PointNode* points) {
  freePoints(polygon.head);
  polygon.head = removeCollinearVertices(points, false);
  polygon.count = countNodes(polygon.head);
}

double signedShoelaceArea(const PointNode* polygon) {
  double sum = 0.0;
  for (const PointNode* v = polygon; v != nullptr; v = v->next) {
    const Point3& w = (v->next != nullptr ? v->next : polygon)->point;
    sum += v->point.x * w.y - w.x * v->point.y;
  }
  return sum / 2.0;
}

double shoelaceArea(const PointNode* polygon) { return std::fabs(signedShoelaceArea(polygon)); }

Point3 edgeMidpoint(PointNode* polygon, const PointNode* v) {
  Point3 mid;
  midPoint(v->point, nextVertex(polygon, v)->point, mid);
  return mid;
}

namespace {

// Runs the step on first and every later polygon; moves first on to the polygon to take next.
ContourNode* pairWithLater(ContourNode* polygons, ContourNode*& first, PairStep step,
                           bool& changed) {
  PlanBox firstBox = boxOf(first->head);
  for (ContourNode* second = first->next; second != nullptr;) {
    if (apart(firstBox, boxOf(second->head))) {
      second = second->next;
      continue;
    }
    const PairOutcome outcome = step(*first, *second);
    changed = changed || outcome != PairOutcome::Unchanged;
    if (outcome == PairOutcome::DropFirst) return unlinkAndFree(polygons, first, first);
    if (outcome == PairOutcome::DropSecond)
      polygons = unlinkAndFree(polygons, second, second);
    else
      second = second->next;
    if (outcome != PairOutcome::Unchanged) firstBox = boxOf(first->head);
  }
  first = first->next;
  return polygons;
}

}  // namespace

namespace {

// The polygon the other way round, the mark of each edge moving to the vertex the edge now
// starts at.
PointNode* reversedPolygon(PointNode* polygon) {
  const std::vector<PointNode*> v = verticesOf(polygon);
  std::vector<std::uint8_t> marks;
  for (const PointNode* n : v) marks.push_back(n->mark);
  for (std::size_t i = 0; i < v.size(); ++i) v[(i + 1) % v.size()]->mark = marks[i];
  return reversePoints(polygon);
}

}  // namespace

void orientCounterClockwise(ContourNode* polygons) {
  for (; polygons != nullptr; polygons = polygons->next)
    if (signedShoelaceArea(polygons->head) < 0.0) polygons->head = reversedPolygon(polygons->head);
}

ContourNode* repeatOverPairs(ContourNode* polygons, PairStep step) {
  orientCounterClockwise(polygons);
  const int passLimit = 2 * totalVertices(polygons) + 8;
  bool changed = true;
  for (int pass = 0; changed && pass < passLimit; ++pass) {
    changed = false;
    for (ContourNode* first = polygons; first != nullptr;)
      polygons = pairWithLater(polygons, first, step, changed);
  }
  return polygons;
}

}  // namespace trlv
