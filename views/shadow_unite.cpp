// The union step that replaces two overlapping shadow polygons by the outline of their union,
// walked along the outer boundary of both.
#include <algorithm>
#include <cmath>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "views/shadow_polygons.h"
#include "views/shadow_pairs.h"
#include "views/shadow_union.h"

namespace trlv {
namespace {

// Per vertex while a pair is walked: edgeCode flags the edge from it (inside the other
// polygon, matched by an edge of the first, or walked); vertexIndex marks the first
// polygon's edges that the second shares.
constexpr std::int32_t kFlagged = 1;
constexpr std::int32_t kShared = 1;

void clearFlags(PointNode* polygon) {
  for (PointNode* v = polygon; v != nullptr; v = v->next) v->edgeCode = v->vertexIndex = 0;
}

void flagSharedEdges(PointNode* r, PointNode* s) {
  for (PointNode* a = r; a != nullptr; a = a->next) {
    const Point3& a1 = nextVertex(r, a)->point;
    for (PointNode* b = s; b != nullptr; b = b->next) {
      const Point3& b1 = nextVertex(s, b)->point;
      const bool along = coincideWide(a->point, b->point) && coincideWide(a1, b1);
      const bool against = coincideWide(a->point, b1) && coincideWide(a1, b->point);
      if (!along && !against) continue;
      a->vertexIndex = kShared;
      b->edgeCode = kFlagged;
    }
  }
}

void flagEdgesInside(PointNode* polygon, PointNode* other) {
  for (PointNode* v = polygon; v != nullptr; v = v->next)
    if (shadowPointInPolygon(edgeMidpoint(polygon, v), other, kBoundaryOnIsOut) == 1)
      v->edgeCode = kFlagged;
}

PointNode* outerStart(PointNode* r) {
  for (PointNode* v = r; v != nullptr; v = v->next)
    if (v->edgeCode == 0 && v->vertexIndex != kShared && nextVertex(r, v)->edgeCode == 0) return v;
  return nullptr;
}

PointNode* unflaggedAt(PointNode* polygon, const Point3& at) {
  for (PointNode* v = polygon; v != nullptr; v = v->next)
    if (v->edgeCode == 0 && coincideWide(v->point, at)) return v;
  return nullptr;
}

// The outer boundary from start; false when the walk cannot go on.
bool walkOuter(PointNode* r, PointNode* s, PointNode* start, std::vector<Point3>& outline) {
  PointNode* current = start;
  PointNode* here = r;
  PointNode* there = s;
  const int limit = countNodes(r) + countNodes(s) + 1;
  outline.assign(1, start->point);
  start->edgeCode = kFlagged;
  for (int step = 0; step < limit; ++step) {
    PointNode* next = nextVertex(here, current);
    if (coincideWide(next->point, start->point)) return true;
    if (next->edgeCode != 0) {
      PointNode* across = unflaggedAt(there, next->point);
      if (across == nullptr && here == r) across = unflaggedAt(there, current->point);
      if (across == nullptr) return false;
      next = across;
      std::swap(here, there);
    }
    if (coincideWide(next->point, start->point)) return true;
    next->edgeCode = kFlagged;
    if (!coincideWide(next->point, outline.back())) outline.push_back(next->point);
    current = next;
  }
  return false;
}

// Whether every edge the walk left alone lies inside or on the other polygon: otherwise the
// union holds a hole or a part the outline missed.
bool restCovered(PointNode* polygon, PointNode* other) {
  for (PointNode* v = polygon; v != nullptr; v = v->next)
    if (v->edgeCode == 0 &&
        shadowPointInPolygon(edgeMidpoint(polygon, v), other, kBoundaryOnIsTwo) == 0)
      return false;
  return true;
}

double perimeter(PointNode* polygon) {
  double length = 0.0;
  for (const PointNode* v = polygon; v != nullptr; v = v->next)
    length += distance2d(v->point, nextVertex(polygon, v)->point);
  return length;
}

// A union is never smaller than either part: a smaller outline went round the inside. The
// wide tolerance along both boundaries is what the outline may lose.
bool largeEnough(const std::vector<Point3>& outline, PointNode* r, PointNode* s) {
  PointList walked(polygonFrom(outline));
  const double slack = shadowWideTolerance() * (perimeter(r) + perimeter(s));
  return shoelaceArea(walked.get()) >= std::max(shoelaceArea(r), shoelaceArea(s)) - slack;
}

PairOutcome unitePair(ContourNode& r, ContourNode& s) {
  clearFlags(r.head);
  clearFlags(s.head);
  if (insertPairCrossings(r, s).met) {
    flagSharedEdges(r.head, s.head);
    flagEdgesInside(r.head, s.head);
    flagEdgesInside(s.head, r.head);
    std::vector<Point3> outline;
    PointNode* start = outerStart(r.head);
    if (start != nullptr && walkOuter(r.head, s.head, start, outline) && outline.size() >= 3 &&
        restCovered(r.head, s.head) && restCovered(s.head, r.head) &&
        largeEnough(outline, r.head, s.head)) {
      replacePoints(r, polygonFrom(outline));
      return PairOutcome::DropSecond;
    }
  }
  removeInsertedNodes(r);
  removeInsertedNodes(s);
  clearFlags(r.head);
  clearFlags(s.head);
  return PairOutcome::Unchanged;
}

}  // namespace

ContourNode* uniteOverlappingShadows(ContourNode* polygons) {
  return repeatOverPairs(polygons, unitePair);
}

}  // namespace trlv
