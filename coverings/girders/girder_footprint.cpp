// The footprint of a girder across a contour.
#include "coverings/girders/girder_footprint.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {
namespace {

// The two ends of one side line: its crossings with every contour edge line, the first and
// the last seen from far behind the side's start. False with fewer than two distinct
// crossings, or an end on no contour edge.
bool sideEnds(const Point3& from, const Point3& to, PointNode* contour, Point3& first, Point3& last) {
  PointList crossings;
  for (PointNode* v = contour; v != nullptr; v = v->next) {
    const PointNode* w = nextVertex(contour, v);
    if (samePoint(v->point, w->point, true)) continue;
    Point3 at;
    if (intersectHostLines(from, to, v->point, w->point, false, at)) {
      crossings.reset(addUniquePoint(crossings.release(), at, true));
    }
  }
  if (countNodes(crossings.get()) < 2) return false;
  Point3 far;
  polarPoint(from, planAngle(from, to) + piValue, 1.0 / drawingTolerance, far);
  crossings.reset(sortPointsByDistance(far, crossings.release()));
  first = crossings->point;
  last = lastNode(crossings.get())->point;
  return edgeHolding(contour, first) != nullptr && edgeHolding(contour, last) != nullptr;
}

// Squares one end of the girder: when the ends a (right side) and b (left side) lie on
// different contour edges, the end that reaches farther is pulled back opposite the other.
void squareEnd(PointNode* contour, const Point3 corners[4], Point3& a, Point3& b, double width) {
  if (edgeHolding(contour, a) == edgeHolding(contour, b)) return;
  Point3 foot;
  perpendicularFoot(a, corners[2], corners[3], foot);
  if (isPointOnSegment(foot, corners[2], corners[3])) {
    polarPoint(a, planAngle(corners[0], corners[1]) + piValue / 2, width, b);
  } else {
    polarPoint(b, planAngle(corners[2], corners[3]) - piValue / 2, width, a);
  }
}

}  // namespace

PointNode* edgeHolding(PointNode* contour, const Point3& point) {
  for (PointNode* v = contour; v != nullptr; v = v->next) {
    if (isPointOnSegment(point, v->point, nextVertex(contour, v)->point)) return v;
  }
  return nullptr;
}

bool girderFootprint(const Point3 axis[2], PointNode* contour, double width, Point3 corners[4]) {
  const double across = planAngle(axis[0], axis[1]) - piValue / 2;
  for (int side = 0; side < 2; ++side) {
    const double offset = side == 0 ? width / 2 : -width / 2;
    Point3 from, to;
    polarPoint(axis[0], across, offset, from);
    polarPoint(axis[1], across, offset, to);
    if (!sideEnds(from, to, contour, corners[2 * side], corners[2 * side + 1])) return false;
  }
  if (std::fabs(std::sin(planAngle(corners[0], corners[1])) - std::sin(planAngle(corners[2], corners[3]))) >
      drawingTolerance) {
    swapPoint(corners[2], corners[3]);
  }
  squareEnd(contour, corners, corners[0], corners[2], width);
  squareEnd(contour, corners, corners[1], corners[3], width);
  return true;
}

}  // namespace trlv
