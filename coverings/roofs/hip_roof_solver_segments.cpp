// The candidate segments of every plane, their rejection tests, the filter and the joins.
#include <cmath>
#include <iterator>

#include "core/geometry/angles.h"
#include "core/geometry/tolerance.h"
#include "coverings/roofs/hip_roof_solver.h"
#include "coverings/roofs/hip_roof_solver_steps.h"

namespace trlv {

using hiproof::same;

namespace {

// The reasons a wedge test gives: inside, beyond the half angle at start, at end.
enum class Wedge { Inside, OutsideAtStart, OutsideAtEnd };

// The plan projection q (at the eave's elevation) lies strictly inside the wedges between the
// eave edge and the half-angle lines at both of its vertices.
Wedge wedgeOf(const RoofPlane& p, const Point3& q) {
  if (same(q, p.start) || same(q, p.end)) return Wedge::Inside;
  const double alpha = angleBetween(p.start, p.end, p.start, q);
  if (alpha - EPS > p.halfStart || alpha - EPS < EPS) return Wedge::OutsideAtStart;
  const double beta = angleBetween(p.end, q, p.end, p.start);
  if (beta - EPS > p.halfEnd || beta - EPS < EPS) return Wedge::OutsideAtEnd;
  return Wedge::Inside;
}

int wedgeReason(const RoofPlane& p, const Point3& q, int atStart) {
  switch (wedgeOf(p, q)) {
    case Wedge::OutsideAtStart:
      return atStart;
    case Wedge::OutsideAtEnd:
      return atStart + 1;
    case Wedge::Inside:
      break;
  }
  return 0;
}

bool holdsOrdered(const RoofSegmentList& list, const Point3& a, const Point3& b) {
  for (const RoofSegment& s : list)
    if (same(s.a, a) && same(s.b, b)) return true;
  return false;
}

Point3 atElevation(const Point3& p, double z) { return {p.x, p.y, z}; }

// An end of s at `end` (the other end `other`) is joined when another segment of the plane
// leaves the same point at a counter-clockwise angle above EPS from s.
bool endJoined(const RoofPlane& p, const RoofSegment& s, const Point3& end, const Point3& other) {
  for (const RoofSegment& t : p.segments) {
    if (&t == &s) continue;
    if (same(t.a, end) && angleBetween(end, other, t.a, t.b) > EPS) return true;
    if (same(t.b, end) && angleBetween(end, other, t.b, t.a) > EPS) return true;
  }
  return false;
}

// The union of two collinear segments meeting end to end, when s and t form one: the first
// of the four ways they can meet that applies.
bool straightUnion(const RoofSegment& s, const RoofSegment& t, RoofSegment& out) {
  struct Way {
    const Point3& sJoint;
    const Point3& sFar;
    const Point3& tJoint;
    const Point3& tFar;
  };
  const Way ways[] = {{s.a, s.b, t.a, t.b}, {s.b, s.a, t.a, t.b}, {s.a, s.b, t.b, t.a},
                      {s.b, s.a, t.b, t.a}};
  for (const Way& w : ways) {
    if (!same(w.sJoint, w.tJoint)) continue;
    if (std::fabs(angleBetween(w.sJoint, w.sFar, w.tJoint, w.tFar) - piValue) < drawingTolerance) {
      out = {w.sFar, w.tFar};
      return true;
    }
  }
  return false;
}

}  // namespace

void HipRoofSolver::computeRoofSegments() {
  hiproof::ProgressMeter meter("Segments computation.", static_cast<int>(planes.size()) + 1);
  int k = 1;
  for (auto it = planes.begin(); it != planes.end(); ++it, ++k) {
    meter.setPosition(k);
    if (cancelled) return;
    hiproof::pollBreak(cancelled);
    RoofPlane& p = *it;
    const RoofPlane& before = hiproof::planeBefore(planes, it);
    const RoofPlane& after = hiproof::planeAfter(planes, it);
    const AcGeLine3d eaveLine(AcGePoint3d(p.start.x, p.start.y, p.start.z),
                              AcGePoint3d(p.end.x, p.end.y, p.end.z));
    RoofSegmentList kept;
    auto consider = [&](const AcGePoint3d& x, const AcGePoint3d& y) {
      const Point3 a{x.x, x.y, x.z}, b{y.x, y.y, y.z};
      if (rejectRoofSegment(kept, a, b, p, before, after) == 0) kept.push_front({a, b});
    };
    for (auto l1 = p.lines.begin(); l1 != p.lines.end(); ++l1) {
      for (auto l2 = p.lines.begin(); l2 != p.lines.end(); ++l2) {
        if (l2 == l1) continue;
        AcGePoint3d x, y;
        if (!l1->intersectWith(*l2, x, AcGeContext::gTol)) continue;
        if (l1->intersectWith(eaveLine, y, AcGeContext::gTol)) consider(x, y);
        for (auto l3 = p.lines.begin(); l3 != p.lines.end(); ++l3) {
          if (l3 == l1 || l3 == l2) continue;
          AcGePoint3d z;
          if (l1->intersectWith(*l3, z, AcGeContext::gTol)) consider(x, z);
        }
      }
    }
    p.segments = std::move(kept);
  }
}

int HipRoofSolver::rejectRoofSegment(const RoofSegmentList& kept, const Point3& a,
                                     const Point3& b, const RoofPlane& p,
                                     const RoofPlane& before, const RoofPlane& after) {
  const double eaveZ = p.start.z;
  if (eaveZ - a.z > EPS || eaveZ - b.z > EPS) return 1;
  if (cancelled) return 2;
  hiproof::pollBreak(cancelled);
  if (same(a, b)) return 3;
  const Point3 aFlat = atElevation(a, eaveZ), bFlat = atElevation(b, eaveZ);
  if (int why = wedgeReason(p, aFlat, 4)) return why;
  if (int why = wedgeReason(p, bFlat, 6)) return why;
  if (holdsOrdered(kept, a, b)) return 8;
  if (holdsOrdered(kept, b, a)) return 9;
  const RoofPlane* exempt = nullptr;
  if (same(a, p.start) || same(b, p.start)) exempt = &after;
  if (same(a, p.end) || same(b, p.end)) exempt = &before;
  for (const RoofPlane& q : planes) {
    if (&q == &p || &q == exempt) continue;
    if (hiproof::planSegmentsMeet(aFlat, bFlat, q.start, q.end)) return 10;
  }
  return 0;
}

// A segment that has to go stays so while the plane's other segments go: an end only comes
// free, and the other planes' segments stay as they are until the plane is done. The segments
// left are therefore the same in whatever order they go, and in the order they were: the
// unshared ones go at once, then those with a free end, pass after pass, until none has one.
void HipRoofSolver::filterRoofSegments() {
  hiproof::ProgressMeter meter("Segments filtering.", static_cast<int>(planes.size()) + 1);
  int position = 0;
  for (RoofPlane& p : planes) {
    p.segments.remove_if([&](const RoofSegment& s) { return isSegmentUnshared(p, s.a, s.b); });
    bool removed = true;
    while (removed) {
      removed = false;
      for (auto s = p.segments.begin(); s != p.segments.end();) {
        if (countFreeEnds(p, *s) > 0) {
          s = p.segments.erase(s);
          removed = true;
        } else {
          ++s;
        }
      }
    }
    meter.setPosition(++position);
  }
}

int HipRoofSolver::countFreeEnds(const RoofPlane& p, const RoofSegment& s) const {
  const bool aFree = std::fabs(s.a.z - p.start.z) >= EPS && !endJoined(p, s, s.a, s.b);
  const bool bFree = std::fabs(s.b.z - p.start.z) >= EPS && !endJoined(p, s, s.b, s.a);
  return (aFree ? 1 : 0) + (bFree ? 1 : 0);
}

bool HipRoofSolver::isSegmentUnshared(const RoofPlane& p, const Point3& a, const Point3& b) const {
  for (const RoofPlane& q : planes)
    if (&q != &p && planeHasSegment(q, a, b)) return false;
  return true;
}

bool HipRoofSolver::planeHasSegment(const RoofPlane& p, const Point3& a, const Point3& b) {
  for (const RoofSegment& s : p.segments)
    if ((same(s.a, a) && same(s.b, b)) || (same(s.a, b) && same(s.b, a))) return true;
  return false;
}

void HipRoofSolver::joinStraightSegments(RoofPlane& p, const RoofSegment* insertAfter) {
  auto where = p.segments.begin();
  if (insertAfter != nullptr) {
    while (where != p.segments.end() && &*where != insertAfter) ++where;
    if (where != p.segments.end()) ++where;
  }
  bool added = true;
  while (added) {
    added = false;
    for (auto s = p.segments.begin(); s != p.segments.end() && !added; ++s) {
      for (auto t = std::next(s); t != p.segments.end(); ++t) {
        RoofSegment joined;
        if (!straightUnion(*s, *t, joined) || planeHasSegment(p, joined.a, joined.b)) continue;
        if (insertAfter != nullptr)
          where = p.segments.insert(where, joined);  // the next one goes in front of it
        else
          p.segments.push_front(joined);
        added = true;
        break;
      }
    }
  }
}

}  // namespace trlv
