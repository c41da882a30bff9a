// The face search: a depth-first trace of every plane's face with backtracking.
#include <vector>

#include "core/geometry/collinear.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "coverings/roofs/hip_roof_solver.h"
#include "coverings/roofs/hip_roof_solver_steps.h"
#include "edapi.h"

namespace trlv {

using hiproof::same;

namespace {

// A vertex with this many candidate segments ends its branch of the search, which bounds the
// otherwise exponential search.
constexpr int kMaxCandidates = 30;

// next is a point of the face already, other than start, where the face closes.
bool revisits(const RoofPlane& p, const Point3& next) {
  for (std::size_t i = 1; i < p.outline.size(); ++i)
    if (same(p.outline[i], next)) return true;
  return false;
}

}  // namespace

bool HipRoofSolver::traceFromHead() {
  for (auto p = planes.begin(); p != planes.end(); ++p)
    if (p->merged == 0) return traceRoofFaces(p->outline[0], p->outline[1], p, nullptr);
  return true;
}

// The points come by value: they may be points of an outline, which grows as the search goes.
bool HipRoofSolver::traceRoofFaces(Point3 previous, Point3 current,
                                   RoofPlaneList::iterator p, const RoofSegment* excluded) {
  if (cancelled) return false;
  hiproof::pollBreak(cancelled);
  if (same(current, p->start)) {
    for (auto q = std::next(p); q != planes.end(); ++q)
      if (q->merged == 0) return traceRoofFaces(q->outline[0], q->outline[1], q, nullptr);
    return true;
  }
  std::vector<const RoofSegment*> candidates;
  for (const RoofSegment& s : p->segments) {
    if (&s == excluded || !(same(s.a, current) || same(s.b, current))) continue;
    candidates.push_back(&s);
    if (static_cast<int>(candidates.size()) == kMaxCandidates) {
      acutPrintf("\nToo much number of segments!");
      return false;
    }
  }
  std::vector<bool> dropped(candidates.size(), false);
  Point3 next;
  for (int i; (i = pickNextRoofSegment(*p, candidates, dropped, current, next)) >= 0;) {
    dropped[i] = true;
    if (revisits(*p, next)) continue;
    if (collinear3(previous, current, next, drawingTolerance)) continue;
    bool crosses = false;
    for (const RoofPlane& q : planes)
      for (std::size_t k = 1; k < q.outline.size() && !crosses; ++k)
        crosses = outlineEdgesCross(q.outline[k], q.outline[k - 1], current, next);
    if (crosses) continue;
    p->outline.push_back(next);
    if (traceRoofFaces(current, next, p, candidates[i])) return true;
    p->outline.pop_back();
  }
  return false;
}

int HipRoofSolver::pickNextRoofSegment(const RoofPlane& p,
                                       const std::vector<const RoofSegment*>& candidates,
                                       const std::vector<bool>& dropped, const Point3& current,
                                       Point3& next) {
  int winner = -1;
  double nearest = 0.0;
  auto measure = [&](int i, const Point3& far) {
    const double d = distance3d(far, p.start);
    if (winner >= 0 && !(d < nearest)) return;
    winner = i;
    nearest = d;
    next = far;
  };
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    if (dropped[i]) continue;
    if (same(candidates[i]->a, current)) measure(i, candidates[i]->b);
    if (same(candidates[i]->b, current)) measure(i, candidates[i]->a);
  }
  return winner;
}

bool HipRoofSolver::outlineEdgesCross(const Point3& a, const Point3& b, const Point3& c,
                                      const Point3& d) {
  const Point3 fa{a.x, a.y, 0.0}, fb{b.x, b.y, 0.0}, fc{c.x, c.y, 0.0}, fd{d.x, d.y, 0.0};
  if (!hiproof::planSegmentsMeet(fa, fb, fc, fd)) return false;
  return !(same(fa, fc) || same(fa, fd) || same(fb, fc) || same(fb, fd));
}

}  // namespace trlv
