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
  Crossings x = outlineCrossings(view, r, g);
  if (x.count == 0 || (x.startTouched && x.endTouched)) {
    Point3 m;
    midPoint(g.start, g.end, m);
    hidden = depthBehind(r, m) >= view.minLength && pointInHidingFace(m, r, drawingTolerance);
    return nullptr;
  }
  for (int i = 0; i < x.count; ++i)
    if (depthBehind(r, x.at[i]) < view.minLength) return nullptr;
  if (x.count == 1) {
    // The covered side is the one whose middle lies farther inside the triangle.
    Point3 before, after;
    midPoint(g.start, x.at[0], before);
    midPoint(x.at[0], g.end, after);
    double in0 = insideDistance(r, before), in1 = insideDistance(r, after);
    if (std::max(in0, in1) < -view.tolerance.equalPoint()) return nullptr;
    (in0 >= in1 ? g.start : g.end) = x.at[0];
    setSegmentBounds(g, view.cellSize);
    hidden = tooShort(view, g);
    return nullptr;
  }
  bool firstNearer = distance2d(g.start, x.at[0]) <= distance2d(g.start, x.at[1]);
  const Point3& nearer = firstNearer ? x.at[0] : x.at[1];
  const Point3& farther = firstNearer ? x.at[1] : x.at[0];
  auto* piece = new ViewSegment;
  piece->colour = g.colour;
  piece->group = g.group;
  piece->faceNumber = g.faceNumber;
  piece->start = farther;
  piece->end = g.end;
  g.end = nearer;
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
