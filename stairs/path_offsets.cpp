// Offsets and joins of path curves.
#include "stairs/path_offsets.h"

#include <cmath>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// Shifts path curves sideways and makes neighbouring ones meet again. offsetCurve works on one
// curve at a time, after which joinCurves finds where two consecutive curves cross when extended
// and moves the end of the first and the start of the second there. Curves are copied into a
// PathSegment to find their walking ends, so the rule for arc direction is shared with the path
// code.
PathSegment asSegment(const PathCurve& c) {
  PathSegment s;
  s.kind = c.kind;
  s.counterClockwise = c.counterClockwise ? 1 : 0;
  s.geometry[0] = c.g[0];
  s.geometry[1] = c.g[1];
  return s;
}

// The meetings of two full circles, in plan; none for concentric or separate circles.
std::vector<Point3> circleMeetings(const Point3& c1, double r1, const Point3& c2, double r2) {
  double dx = c2.x - c1.x, dy = c2.y - c1.y, d = std::hypot(dx, dy);
  if (d < drawingTolerance || d > r1 + r2 + drawingTolerance || d < std::fabs(r1 - r2) - drawingTolerance) return {};
  // Distance from the first centre to the chord through both meetings. Radii 5 and 5 with centres
  // 6 apart give along = 36 / 12 = 3 and h = 4.
  double along = (d * d + r1 * r1 - r2 * r2) / (2 * d);
  // Circles that touch only within the tolerance can make the difference slightly negative, which
  // the square root could not take.
  double h = std::sqrt(std::fmax(r1 * r1 - along * along, 0.0));
  Point3 m{c1.x + along * dx / d, c1.y + along * dy / d, 0.0};
  return {{m.x - h * dy / d, m.y + h * dx / d, 0.0}, {m.x + h * dy / d, m.y - h * dx / d, 0.0}};
}

std::vector<Point3> lineCircleMeetings(const PathCurve& line, const PathCurve& arc) {
  Point3 p1, p2;
  if (!intersectLineCircle(line.g[0], line.g[1], arc.g[0], arc.g[1].x, p1, p2)) return {};
  return {p1, p2};
}

std::vector<Point3> meetings(const PathCurve& a, const PathCurve& b) {
  if (a.kind == kPathLine) return lineCircleMeetings(a, b);
  if (b.kind == kPathLine) return lineCircleMeetings(b, a);
  return circleMeetings(a.g[0], a.g[1].x, b.g[0], b.g[1].x);
}

// Moves the curve's walking end (atEnd) or start to the point.
void moveEnd(PathCurve& c, bool atEnd, const Point3& p) {
  if (c.kind == kPathLine) {
    c.g[atEnd ? 1 : 0] = {p.x, p.y, c.g[atEnd ? 1 : 0].z};
    return;
  }
  double angle = vectorAngle(p.y - c.g[0].y, p.x - c.g[0].x);
  // Walked counter-clockwise the walk ends at the end angle; clockwise at the start angle.
  if (atEnd == c.counterClockwise) c.g[1].z = angle;
  else c.g[1].y = angle;
}

}  // namespace

void curveStart(const PathCurve& c, Point3& out) { pathStart(asSegment(c), false, out); }
void curveEnd(const PathCurve& c, Point3& out) { pathEnd(asSegment(c), false, out); }

bool offsetCurve(const PathCurve& in, double d, PathCurve& out) {
  out = in;
  if (in.kind == kPathLine) {
    double angle = std::atan2(in.g[1].y - in.g[0].y, in.g[1].x - in.g[0].x) + piValue / 2;
    for (int k = 0; k < 2; ++k) {
      out.g[k].x = in.g[k].x + d * std::cos(angle);
      out.g[k].y = in.g[k].y + d * std::sin(angle);
    }
    return !samePoint(out.g[0], out.g[1], false);
  }
  // The left of a counter-clockwise walk is towards the centre: radius 5 moved by 1 becomes 4, or
  // 6 when walked clockwise.
  out.g[1].x = in.counterClockwise ? in.g[1].x - d : in.g[1].x + d;
  return out.g[1].x >= drawingTolerance;
}

bool joinCurves(PathCurve& a, PathCurve& b) {
  if (a.kind == kPathLine && b.kind == kPathLine) {
    Point3 at;
    if (!intersectLines2d(a.g[0], a.g[1], b.g[0], b.g[1], at, drawingGeTol, false)) return true;
    moveEnd(a, true, at);
    moveEnd(b, false, at);
    return true;
  }
  std::vector<Point3> found = meetings(a, b);
  // Both curves are still unchanged when this fails.
  if (found.empty()) return false;
  Point3 aEnd, bStart;
  // Both walking ends are read before either curve is moved, because the choice below measures
  // from the old positions.
  curveEnd(a, aEnd);
  curveStart(b, bStart);
  const Point3* best = &found.front();
  for (const Point3& p : found) {
    if (distance2d(p, aEnd) + distance2d(p, bStart) < distance2d(*best, aEnd) + distance2d(*best, bStart)) best = &p;
  }
  moveEnd(a, true, *best);
  moveEnd(b, false, *best);
  return true;
}

}  // namespace trlv
