// The joining of polygons that share edges: two holes of one component that touch along an
// edge become one hole. Points are compared in plan within 100 drawing tolerances, so that
// outlines traced from the same segments meet however their chords were rounded.
#include <algorithm>
#include <vector>

#include "core/geometry/tolerance.h"
#include "objects/fullonly/opening_definition.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/plan_polygon_services.h"

namespace trlv {
namespace {

constexpr double kMergeToleranceFactor = 100.0;

// A polygon as its vertices, walked by index around the closed outline.
struct Ring {
  std::vector<Point3> points;
  int next(int i) const { return (i + 1) % static_cast<int>(points.size()); }
  int previous(int i) const { return (i + static_cast<int>(points.size()) - 1) % static_cast<int>(points.size()); }
};

Ring ringOf(const PointNode* polygon) {
  Ring ring;
  for (const PointNode* p = polygon; p != nullptr; p = p->next) ring.points.push_back(p->point);
  return ring;
}

bool same(const Point3& a, const Point3& b) {
  return planPolygonServices().samePointXY(a, b, kMergeToleranceFactor * drawingTolerance);
}

// The shared run: A from aBack to aFore forward, B from bFore to bBack forward (its partner
// vertices in the other direction).
struct Run {
  int aBack = 0, aFore = 0, bBack = 0, bFore = 0;
};

bool sharedEdge(const Ring& a, const Ring& b, Run& run) {
  for (int c = 0; c < static_cast<int>(a.points.size()); ++c) {
    for (int e = 0; e < static_cast<int>(b.points.size()); ++e) {
      if (same(a.points[c], b.points[b.next(e)]) && same(a.points[a.next(c)], b.points[e])) {
        run = {c, a.next(c), b.next(e), e};
        return true;
      }
    }
  }
  return false;
}

// Extends the run both ways; false when an extension comes round to where it started (the
// outlines coincide).
bool extendRun(const Ring& a, const Ring& b, Run& run) {
  const int size = static_cast<int>(std::min(a.points.size(), b.points.size()));
  int length = 1;
  while (same(a.points[a.previous(run.aBack)], b.points[b.next(run.bBack)])) {
    run.aBack = a.previous(run.aBack);
    run.bBack = b.next(run.bBack);
    if (++length >= size || run.aBack == run.aFore) return false;
  }
  while (same(a.points[a.next(run.aFore)], b.points[b.previous(run.bFore)])) {
    run.aFore = a.next(run.aFore);
    run.bFore = b.previous(run.bFore);
    if (++length >= size || run.aFore == run.aBack) return false;
  }
  return true;
}

// A from the run's forward end (included) to its backward end (excluded), then B from the
// backward end's partner (included) to the forward end's partner (excluded).
PointNode* joined(const Ring& a, const Ring& b, const Run& run) {
  PointNode* head = nullptr;
  for (int i = run.aFore; i != run.aBack; i = a.next(i)) appendPoint(&head, a.points[i], 0, 0, 0);
  for (int i = run.bBack; i != run.bFore; i = b.next(i)) appendPoint(&head, b.points[i], 0, 0, 0);
  return head;
}

// Joins b into a when they share a run of edges; true when it did.
bool mergePair(PointList& a, const PointList& b) {
  const Ring ra = ringOf(a.get()), rb = ringOf(b.get());
  Run run;
  if (!sharedEdge(ra, rb, run) || !extendRun(ra, rb, run)) return false;
  a.reset(joined(ra, rb, run));
  return true;
}

bool mergePass(std::vector<PointList>& polygons) {
  bool merged = false;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    for (std::size_t j = i + 1; j < polygons.size();) {
      if (mergePair(polygons[i], polygons[j])) {
        polygons.erase(polygons.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      } else {
        ++j;
      }
    }
  }
  return merged;
}

}  // namespace

void mergeAdjacentPolygons(std::vector<PointList>& polygons) {
  if (!planPolygonServices().samePointXY) {
    reportMissingService("The plan point comparison");
    return;
  }
  while (mergePass(polygons)) {
  }
}

}  // namespace trlv
