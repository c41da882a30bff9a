// Path segments: initialisation, freeing and the ends of their walk.
#include "stairs/path_segment.h"

#include <cmath>

#include "core/geometry/point_list.h"

namespace trlv {

namespace {

// Finds where a segment's walk begins and ends and how long it is in plan. For an arc, arcPoint
// turns centre, radius and angle into a point, and pathStart and pathEnd pick the angle by walking
// direction, so a clockwise arc begins at its end angle.
void arcPoint(const Point3 g[2], double angle, Point3& out) {
  out = {g[0].x + g[1].x * std::cos(angle), g[0].y + g[1].x * std::sin(angle), 0.0};
}

}  // namespace

PathSegment* initPathSegment(PathSegment* segment) {
  // The reset also clears next, so resetting a linked segment would lose the rest of its list.
  double saved = segment->savedBase;
  *segment = PathSegment{};
  segment->savedBase = saved;
  return segment;
}

PathSegment* freePathSegments(PathSegment* head) { return freeNodes(head); }

void pathStart(const PathSegment& s, bool offset, Point3& out) {
  const Point3* g = offset ? s.offsetGeometry : s.geometry;
  if (s.kind == kPathLine) out = {g[0].x, g[0].y, 0.0};
  else arcPoint(g, s.counterClockwise ? g[1].y : g[1].z, out);
}

void pathEnd(const PathSegment& s, bool offset, Point3& out) {
  const Point3* g = offset ? s.offsetGeometry : s.geometry;
  if (s.kind == kPathLine) out = {g[1].x, g[1].y, 0.0};
  else arcPoint(g, s.counterClockwise ? g[1].z : g[1].y, out);
}

double pathSegmentLength(const PathSegment& s) {
  const Point3* g = s.geometry;
  if (s.kind == kPathLine) return std::hypot(g[1].x - g[0].x, g[1].y - g[0].y);
  // An arc across angle zero has a negative difference: from 350 to 10 degrees, -340 becomes 20
  // after one turn.
  double sweep = g[1].z - g[1].y;
  const double turn = 2 * std::acos(-1.0);
  while (sweep < 0) sweep += turn;
  return g[1].x * sweep;
}

}  // namespace trlv
