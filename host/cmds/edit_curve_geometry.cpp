// Nearest points on curve paths and window tests in the plan.
#include "cmds/edit_curve_geometry.h"

#include <algorithm>
#include <cmath>

#include "cmds/edit_tolerance.h"

namespace trlvhost {
namespace {

// Finds the point of a curve path nearest to a given point, and tests paths against a rectangle in
// the plan. entityPath turns an entity into segments; nearestOnPath and pathMeetsWindow then go
// through these, treating lines and arcs separately. Nearest points carry the path parameter,
// which callers can use to cut the curve. With plan set, distances ignore z.
double planDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceOf(const AcGePoint3d& a, const AcGePoint3d& b, bool plan) {
  return plan ? planDistance(a, b) : a.distanceTo(b);
}

// Projects p onto the line and clamps to its ends. From (0,0) to (10,0) with p at (3,4), t is 30 /
// 100 = 0.3 and the distance 4. A segment without length yields its start. In plan mode z is
// dropped for finding t only, so the resulting point keeps the height of the line.
NearestPoint nearestOnLine(const CurveSegment& s, const AcGePoint3d& p, bool plan) {
  AcGeVector3d d = s.end - s.start;
  AcGeVector3d v = p - s.start;
  if (plan) {
    d.z = 0.0;
    v.z = 0.0;
  }
  const double lengthSq = d.dotProduct(d);
  double t = lengthSq > 0.0 ? std::clamp(v.dotProduct(d) / lengthSq, 0.0, 1.0) : 0.0;
  NearestPoint n;
  n.point = s.pointAt(t);
  n.param = s.param0 + (s.param1 - s.param0) * t;
  n.distance = distanceOf(n.point, p, plan);
  return n;
}

NearestPoint nearestOnArc(const CurveSegment& s, const AcGePoint3d& p, bool plan) {
  const AcGeVector3d y = s.normal.crossProduct(s.xAxis);
  const AcGeVector3d v = p - s.center;
  // The angle of p about the center, counted from the start of the arc, so that it compares
  // directly with the sweep.
  const double angle = normalizeAngle(std::atan2(v.dotProduct(y), v.dotProduct(s.xAxis)) -
                                      s.startAngle);
  double t = 0.0;
  if (angle <= s.sweep) {
    t = angle / s.sweep;
  } else {
    // Beyond the arc: the nearer end.
    const double pastEnd = angle - s.sweep;
    const double beforeStart = kTwoPi - angle;
    // For a sweep of 90 degrees and p at 200, the end is 110 away and the start 160, so the end
    // wins. A tie goes to the start.
    t = pastEnd < beforeStart ? 1.0 : 0.0;
  }
  NearestPoint n;
  n.point = s.pointAt(t);
  n.param = s.param0 + (s.param1 - s.param0) * t;
  n.distance = distanceOf(n.point, p, plan);
  return n;
}

// An arc is tested as kArcSamples chords, so a window that reaches only into the sliver between
// chord and arc is not met.
bool segmentMeetsWindow(const CurveSegment& s, const PlanWindow& window) {
  if (!s.isArc) return window.meetsSegment(s.start, s.end);
  AcGePoint3d previous = s.pointAt(0.0);
  for (int i = 1; i <= kArcSamples; ++i) {
    const AcGePoint3d next = s.pointAt(static_cast<double>(i) / kArcSamples);
    if (window.meetsSegment(previous, next)) return true;
    previous = next;
  }
  return false;
}

}  // namespace

PlanWindow PlanWindow::fromCorners(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool PlanWindow::contains(const AcGePoint3d& p) const {
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

// Both corners inside means the whole box is inside, as the window is a rectangle along the axes.
bool PlanWindow::containsExtents(const AcDbExtents& e) const {
  return !e.isEmpty() && contains(e.minPoint()) && contains(e.maxPoint());
}

bool PlanWindow::overlapsExtents(const AcDbExtents& e) const {
  return !e.isEmpty() && e.minPoint().x <= max.x && e.maxPoint().x >= min.x &&
         e.minPoint().y <= max.y && e.maxPoint().y >= min.y;
}

// Liang-Barsky clipping of the segment against the rectangle.
bool PlanWindow::meetsSegment(const AcGePoint3d& a, const AcGePoint3d& b) const {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Each border has a pair p, q: negative p means the segment runs inward across it, positive p
  // outward. t0 to t1 is the part still inside. For x from 0 to 10 and a segment from (-5,5) to
  // (5,5), the left border gives -5 / -10, raising t0 to 0.5, and the right one 1.5, leaving t1 at
  // 1.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - min.x, max.x - a.x, a.y - min.y, max.y - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {  // exact: parallel to this border
      // A parallel segment outside this border can never enter; one on the border counts as
      // meeting.
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  return true;
}

NearestPoint nearestOnSegment(const CurveSegment& segment, const AcGePoint3d& p, bool plan) {
  return segment.isArc ? nearestOnArc(segment, p, plan) : nearestOnLine(segment, p, plan);
}

bool nearestOnPath(const CurvePath& path, const AcGePoint3d& p, bool plan, NearestPoint& nearest) {
  bool found = false;
  for (const CurveSegment& s : path.segments()) {
    const NearestPoint n = nearestOnSegment(s, p, plan);
    // The strict comparison keeps the earlier segment on a tie, such as at a shared vertex.
    if (!found || n.distance < nearest.distance) nearest = n;
    found = true;
  }
  return found;
}

bool pathMeetsWindow(const CurvePath& path, const PlanWindow& window) {
  return std::any_of(path.segments().begin(), path.segments().end(),
                     [&](const CurveSegment& s) { return segmentMeetsWindow(s, window); });
}

// True guarantees at least one segment, which breakOpened relies on when it takes the front and
// back of the path.
bool entityPath(const AcDbEntity& entity, CurvePath& path) {
  const AcDbCurve* curve = AcDbCurve::cast(&entity);
  return curve != nullptr && curve->getCurvePath(path) == Acad::eOk && !path.isEmpty();
}

}  // namespace trlvhost
