// Pair passes of the shadow union steps.
#include "views/shadow_pairs.h"

#include <algorithm>
#include <set>
#include <cmath>

#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_pair_index.h"
#include "views/shadow_polygons.h"

namespace trlv {
namespace {

// Kept in contourIndex to tell inserted vertices from the polygon's own, so that they can be taken
// out again.
constexpr std::int32_t kInsertedNode = -1;

void clearTags(PointNode* polygon) {
  for (PointNode* v = polygon; v != nullptr; v = v->next) v->contourIndex = 0;
}

// Unlinks and frees the polygons the passes dropped.
ContourNode* freeDropped(ContourNode* polygons, const PolygonIndex& index) {
  ContourNode** link = &polygons;
  // The place advances for dropped polygons too, because places count the list as it was when the
  // index was made.
  for (int place = 0; *link != nullptr; ++place) {
    ContourNode* polygon = *link;
    if (!index.dropped(place)) {
      link = &polygon->next;
      continue;
    }
    *link = polygon->next;
    polygon->next = nullptr;
    freeContours(polygon);
  }
  return polygons;
}

// Polygons whose boxes lie apart by more than the wide tolerance neither touch nor contain
// one another, so no step changes them.
bool apart(const PolygonBox& a, const PolygonBox& b) {
  const double tol = shadowWideTolerance();
  return a.x1 + tol < b.x0 || b.x1 + tol < a.x0 || a.y1 + tol < b.y0 || b.y1 + tol < a.y0;
}

int totalVertices(const ContourNode* polygons) {
  int total = 0;
  for (; polygons != nullptr; polygons = polygons->next) total += countNodes(polygons->head);
  return total;
}

}  // namespace

// Old tags are cleared first, so that removeInsertedNodes afterwards takes out only what this call
// put in.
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

// The head is passed by address because the first vertex may be an inserted one. The count is
// renewed at the end, as it is out of date once vertices come or go.
void removeInsertedNodes(ContourNode& polygon) {
  PointNode* v = polygon.head;
  while (v != nullptr)
    v = v->contourIndex == kInsertedNode ? removePoint(&polygon.head, v) : v->next;
  polygon.count = countNodes(polygon.head);
}

// Unlike insertPairCrossings this leaves earlier tags alone, so a later removeInsertedNodes also
// takes out vertices tagged before the call.
void insertVerticesOnEdges(ContourNode& polygon, PointNode* other) {
  for (PointNode* v = polygon.head; v != nullptr;) {
    PointNode* end = nextVertex(polygon.head, v);
    std::vector<std::pair<double, Point3>> onEdge;
    for (const PointNode* w = other; w != nullptr; w = w->next)
      if (!edgeBoxesApart(w->point, w->point, v->point, end->point) &&
          !coincideNarrow(w->point, v->point) && !coincideNarrow(w->point, end->point) &&
          planDistanceToSegment(w->point, v->point, end->point) <= drawingTolerance)
        onEdge.emplace_back(distance2d(v->point, w->point), w->point);
    // The other polygon may list its vertices in any order along this edge. On an edge from (0,0)
    // to (10,0), vertices at 7, 3 and 3 are sorted to 3, 3, 7; the second 3 is skipped below and
    // the edge runs 0, 3, 7, 10.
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
    // Goes on behind the inserted vertices, so the pieces of a split edge are not searched again.
    v = after->next;
  }
  polygon.count = countNodes(polygon.head);
}

// The pointers are the polygon's own nodes and are of no use once replacePoints has freed them.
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

// Takes over the new points and frees the old ones, so the two lists must not share nodes.
// Vertices that became collinear by the joining are removed.
void replacePoints(ContourNode& polygon, PointNode* points) {
  freePoints(polygon.head);
  polygon.head = removeCollinearVertices(points, false);
  polygon.count = countNodes(polygon.head);
}

// Positive for a counter-clockwise polygon, with the last vertex joined to the first. The square
// (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4; an empty polygon gives 0.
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

// The polygon the other way round, the mark of each edge moving to the vertex the edge now
// starts at.
PointNode* reversedPolygon(PointNode* polygon) {
  const std::vector<PointNode*> v = verticesOf(polygon);
  // The marks are copied first because the loop below overwrites them as it goes. With marks 1, 2,
  // 3 on A, B, C, B gets 1, C gets 2 and A gets 3, so the edge B-C keeps its 2 when it runs from C
  // to B.
  std::vector<std::uint8_t> marks;
  for (const PointNode* n : v) marks.push_back(n->mark);
  for (std::size_t i = 0; i < v.size(); ++i) v[(i + 1) % v.size()]->mark = marks[i];
  return reversePoints(polygon);
}

// The parts of the box grown to grown that lie outside it: up to four strips.
std::vector<PolygonBox> addedStrips(const PolygonBox& box, const PolygonBox& grown) {
  // The left and right strips take the full height, the lower and upper ones only the width
  // between them, so none overlap. A box of 0 to 4 both ways grown to -1 to 6 by 0 to 5 gives a
  // left, a right and an upper strip; the lower one is empty and left out.
  std::vector<PolygonBox> strips;
  auto add = [&strips](double x0, double y0, double x1, double y1) {
    if (x0 < x1 && y0 < y1) strips.push_back({x0, y0, x1, y1});
  };
  add(grown.x0, grown.y0, box.x0, grown.y1);
  add(box.x1, grown.y0, grown.x1, grown.y1);
  const double x0 = std::max(grown.x0, box.x0), x1 = std::min(grown.x1, box.x1);
  add(x0, grown.y0, x1, box.y0);
  add(x0, box.y1, x1, grown.y1);
  return strips;
}

// Runs the step on first and every later polygon not apart from it, in list order. The later
// polygons come from the index; when first grows, those that the part of its box it gained
// reaches are added (the rest of the box was searched before).
void pairWithLater(PolygonIndex& index, int first, PairStep step, bool& changed) {
  // Ordered, so the next partner is the earliest in the list, and a polygon gathered twice is
  // paired once.
  std::set<int> later;
  int visited = first;
  auto gather = [&](const PolygonBox& box) {
    // Places already passed are not added. A polygon that first reaches only after growing, but
    // that stands before the current partner, waits for the next pass.
    for (int p : index.near(box, shadowWideTolerance()))
      if (p > visited) later.insert(p);
  };
  // A copy, because the box in the index changes when first is updated.
  PolygonBox searched = index.box(first);
  gather(searched);
  while (!later.empty()) {
    const int second = *later.begin();
    later.erase(later.begin());
    if (index.dropped(second)) continue;
    visited = second;
    // The index finds candidates by whole squares, so the boxes themselves are compared before the
    // costlier step.
    if (apart(index.box(first), index.box(second)) || index.knownUnchanged(first, second)) continue;
    const PairOutcome outcome = step(*index.polygon(first), *index.polygon(second));
    if (outcome == PairOutcome::Unchanged) {
      index.rememberUnchanged(first, second);
      continue;
    }
    changed = true;
    if (outcome == PairOutcome::DropFirst) {
      // With first gone there is nothing left to pair, and the remaining candidates get their own
      // turn as first.
      index.drop(first);
      return;
    }
    if (outcome == PairOutcome::DropSecond)
      index.drop(second);
    else
      index.update(second);
    index.update(first);
    const PolygonBox& grown = index.box(first);
    for (const PolygonBox& strip : addedStrips(searched, grown)) gather(strip);
    searched = {std::min(searched.x0, grown.x0), std::min(searched.y0, grown.y0),
                std::max(searched.x1, grown.x1), std::max(searched.y1, grown.y1)};
  }
}

}  // namespace

// A polygon of zero area has no direction and is left as it is.
void orientCounterClockwise(ContourNode* polygons) {
  for (; polygons != nullptr; polygons = polygons->next)
    if (signedShoelaceArea(polygons->head) < 0.0) polygons->head = reversedPolygon(polygons->head);
}

ContourNode* repeatOverPairs(ContourNode* polygons, PairStep step) {
  // Done before the boxes are indexed and before any step runs: steps such as the merge look for
  // shared edges that run opposite ways, which holds for abutting polygons only when both turn the
  // same way.
  orientCounterClockwise(polygons);
  PolygonIndex index(polygons);
  const int count = countNodes(polygons);
  // The count of changes when each polygon was last paired with the later ones.
  std::vector<std::uint64_t> pairedAt(static_cast<std::size_t>(count), 0);
  // Ends the passes even if a step keeps reporting changes: two triangles have 6 vertices and get
  // at most 20 passes.
  const int passLimit = 2 * totalVertices(polygons) + 8;
  bool changed = true;
  for (int pass = 0; changed && pass < passLimit; ++pass) {
    changed = false;
    for (int first = 0; first < count; ++first) {
      if (index.dropped(first)) continue;
      // The first pass pairs all polygons; later ones pass over those with no change near them
      // since their last turn.
      if (pass > 0 && index.quietSince(index.box(first), shadowWideTolerance(), pairedAt[static_cast<std::size_t>(first)]))
        continue;
      // Taken before the pairing, so that changes first makes itself count as new and bring it
      // back in the next pass.
      pairedAt[static_cast<std::size_t>(first)] = index.changes();
      pairWithLater(index, first, step, changed);
    }
  }
  // Dropped polygons stay linked until now, because the index knows polygons by their place and
  // holds pointers to them.
  return freeDropped(polygons, index);
}

}  // namespace trlv
