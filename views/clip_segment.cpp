// One segment against one hiding triangle: in plan the crossings of its outline, in depth
// the hider's plane, decide what of the segment is covered.
#include <algorithm>
#include <cmath>

#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "views/hidden_lines.h"
#include "views/view_state.h"

namespace trlv {
namespace {

// Twice the signed plan area of a, b, c: positive when they turn counter-clockwise.
double cross2d(const Point3& a, const Point3& b, const Point3& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// How far the point lies behind the hider's plane, along the depth.
double depthBehind(const HidingFace& r, const Point3& m) {
  return m.z + (r.a * m.x + r.b * m.y + r.d) / r.c;
}

// The smallest signed plan distance of the point to the sides of the triangle, positive
// inside: the one measure by which both sides of a crossing are compared.
double insideDistance(const HidingFace& r, const Point3& p) {
  const auto& c = r.corners;
  double orient = cross2d(c[0], c[1], c[2]) < 0.0 ? -1.0 : 1.0;
  double least = INFINITY;
  for (int i = 0; i < 3; ++i) {
    const Point3& a = c[i];
    const Point3& b = c[(i + 1) % 3];
    double len = distance2d(a, b);
    if (len == 0.0) continue;  // exact: a side of no length bounds nothing
    least = std::min(least, orient * cross2d(a, b, p) / len);
  }
  return least;
}

struct Crossings {
  Point3 at[2];
  int count = 0;
  bool startTouched = false;
  bool endTouched = false;
};

bool nearPlan(const Point3& a, const Point3& b, double t) {
  return std::fabs(a.x - b.x) < t && std::fabs(a.y - b.y) < t;
}

// The crossings of the segment with the hider's sides in plan, each with the segment's depth
// at it.
Crossings outlineCrossings(const CSezione& view, const HidingFace& r, const ViewSegment& g) {
  Crossings out;
  double length = distance2d(g.start, g.end);
  for (int i = 0; i < 3 && out.count < 2; ++i) {
    Point3 x;
    if (!intersectLines2d(g.start, g.end, r.corners[i], r.corners[(i + 1) % 3], x,
                          view.tolerance, true))
      continue;
    x.z = g.start.z + distance2d(g.start, x) / length * (g.end.z - g.start.z);
    if (nearPlan(x, g.start, view.minLength)) {
      out.startTouched = true;
    } else if (nearPlan(x, g.end, view.minLength)) {
      out.endTouched = true;
    } else if (out.count == 0 || !samePoint(x, out.at[0], false)) {
      out.at[out.count++] = x;
    }
  }
  return out;
}

bool tooShort(const CSezione& view, const ViewSegment& g) {
  return distance2d(g.start, g.end) < view.minLength;
}

// A stretch of the segment by its parameters, 0 at the start and 1 at the end.
struct Stretch {
  double from = 0.0, to = 0.0;
  bool empty() const { return !(from < to); }
};

Point3 at(const ViewSegment& g, double t) {
  return {g.start.x + t * (g.end.x - g.start.x), g.start.y + t * (g.end.y - g.start.y),
          g.start.z + t * (g.end.z - g.start.z)};
}

double parameterOf(const ViewSegment& g, const Point3& x) {
  return distance2d(g.start, x) / distance2d(g.start, g.end);
}

// The stretch that lies inside the triangle in plan, from its crossings of the sides.
Stretch insideStretch(const CSezione& view, const HidingFace& r, const ViewSegment& g,
                      const Crossings& x) {
  if (x.count == 0 || (x.startTouched && x.endTouched)) {
    Point3 m;
    midPoint(g.start, g.end, m);
    return pointInHidingFace(m, r, drawingTolerance) ? Stretch{0.0, 1.0} : Stretch{};
  }
  if (x.count == 2) {
    double t0 = parameterOf(g, x.at[0]), t1 = parameterOf(g, x.at[1]);
    return {std::min(t0, t1), std::max(t0, t1)};
  }
  // The covered side is the one whose middle lies farther inside the triangle.
  double t = parameterOf(g, x.at[0]);
  double in0 = insideDistance(r, at(g, t / 2.0)), in1 = insideDistance(r, at(g, (1.0 + t) / 2.0));
  if (std::max(in0, in1) < -view.tolerance.equalPoint()) return {};
  return in0 >= in1 ? Stretch{0.0, t} : Stretch{t, 1.0};
}

// The part of the stretch behind the hider's plane: the depth difference is linear along the
// segment, so the part ends where the segment pierces the plane.
Stretch behindPart(const HidingFace& r, const ViewSegment& g, Stretch s) {
  double d0 = depthBehind(r, g.start), d1 = depthBehind(r, g.end);
  if (d0 == d1) return d0 > 0.0 ? s : Stretch{};  // exact: parallel to the plane
  double pierce = d0 / (d0 - d1);
  if (d1 > d0)
    s.from = std::max(s.from, pierce);
  else
    s.to = std::min(s.to, pierce);
  return s;
}

// The stretch of the segment the hider covers. Each candidate is decided at its middle, where
// it lies farthest from both the outline and the piercing point: a stretch lying in the plane
// (less than minLength behind it there) is not covered.
Stretch coveredStretch(const CSezione& view, const HidingFace& r, const ViewSegment& g) {
  Stretch s = insideStretch(view, r, g, outlineCrossings(view, r, g));
  if (s.empty()) return s;
  s = behindPart(r, g, s);
  if (s.empty()) return s;
  Point3 m = at(g, (s.from + s.to) / 2.0);
  if (depthBehind(r, m) < view.minLength || insideDistance(r, m) < -view.tolerance.equalPoint())
    return {};
  return s;
}

// A new segment of g's colour, group and face number.
ViewSegment* pieceOf(const ViewSegment& g, const Point3& start, const Point3& end) {
  auto* piece = new ViewSegment;
  piece->colour = g.colour;
  piece->group = g.group;
  piece->faceNumber = g.faceNumber;
  piece->start = start;
  piece->end = end;
  return piece;
}

}  // namespace

bool pointInTriangle(const Point3& p, const Point3& a, const Point3& b, const Point3& c,
                     double tolerance) {
  double whole = std::fabs(cross2d(a, b, c));
  if (whole == 0.0) return false;  // exact: a triangle without area holds no point
  double parts = std::fabs(cross2d(p, a, b)) + std::fabs(cross2d(p, b, c)) +
                 std::fabs(cross2d(p, c, a));
  return std::fabs(1.0 - parts / whole) < tolerance;
}

bool pointInHidingFace(const Point3& p, const HidingFace& hider, double tolerance) {
  return pointInTriangle(p, hider.corners[0], hider.corners[1], hider.corners[2], tolerance);
}

ViewSegment* clipSegmentByFace(CSezione& view, bool& hidden, const HidingFace& r,
                               ViewSegment& g) {
  hidden = false;
  Stretch s = coveredStretch(view, r, g);
  if (s.empty()) return nullptr;
  double length = distance2d(g.start, g.end);
  bool fromStart = s.from * length < view.minLength, toEnd = (1.0 - s.to) * length < view.minLength;
  if (fromStart && toEnd) {
    hidden = true;
    return nullptr;
  }
  Point3 first = at(g, s.from), last = at(g, s.to);
  if (fromStart || toEnd) {
    (fromStart ? g.start : g.end) = fromStart ? last : first;
    setSegmentBounds(g, view.cellSize);
    hidden = tooShort(view, g);
    return nullptr;
  }
  ViewSegment* piece = pieceOf(g, last, g.end);
  g.end = first;
  setSegmentBounds(g, view.cellSize);
  hidden = tooShort(view, g);
  if (tooShort(view, *piece)) {
    delete piece;
    return nullptr;
  }
  setSegmentBounds(*piece, view.cellSize);
  ++view.segmentCount;
  return piece;
}

}  // namespace trlv
