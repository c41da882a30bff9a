// The region around a point: from the segment nearest to the point, the walk along the
// segment set that always takes the sharpest turn toward the point's side, until it comes
// back to where it started.
#include <cmath>
#include <limits>

#include "adsgeom.h"
#include "core/geometry/angles.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "objects/fullonly/opening_definition.h"

namespace trlv {
namespace {

// How far the line across each segment reaches on either side of the point, drawing units.
constexpr double kProbeReach = 100000.0;
constexpr int kOpenRegionColour = 1;
constexpr int kClosedRegionColour = 3;

// Where the line through the point perpendicular to the segment meets the segment.
bool perpendicularHit(const FrameSegment& s, const Point3& p, Point3& foot) {
  const double dx = s.end.x - s.start.x, dy = s.end.y - s.start.y;
  const double length = std::hypot(dx, dy);
  const double ux = -dy / length * kProbeReach, uy = dx / length * kProbeReach;
  const ads_point from = {p.x - ux, p.y - uy, 0.0}, to = {p.x + ux, p.y + uy, 0.0};
  const ads_point a = {s.start.x, s.start.y, 0.0}, b = {s.end.x, s.end.y, 0.0};
  ads_point r;
  if (acdbInters(from, to, a, b, 1, r) != RTNORM) return false;
  foot = {r[0], r[1], 0.0};
  return true;
}

// The segment nearest to the point along its perpendicular (the first of equal ones), with its
// foot; null when none is hit or the nearest lies within drawingTolerance.
FrameSegment* nearestSegment(std::vector<FrameSegment>& segments, const Point3& p, Point3& foot) {
  FrameSegment* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  for (FrameSegment& s : segments) {
    Point3 hit;
    if (distance2d(s.start, s.end) < drawingTolerance || !perpendicularHit(s, p, hit)) continue;
    const double d = distance2d(hit, p);
    if (d < best) {
      best = d;
      nearest = &s;
      foot = hit;
    }
  }
  return nearest != nullptr && best >= drawingTolerance ? nearest : nullptr;
}

enum class Step { Closed, Continued, Open };

// One step of the walk at the polygon's head: a candidate back to the first point closes
// the polygon at once; otherwise the sharpest turn goes on.
Step walkStep(std::vector<FrameSegment>& segments, PointList& polygon, const Point3& first) {
  const Point3 v = polygon->point;
  const Point3 previous = polygon->next->point;
  FrameSegment* winner = nullptr;
  double best = std::numeric_limits<double>::max();
  for (FrameSegment& s : segments) {
    if (s.used) continue;
    if (samePoint(s.end, v, false)) swapPoint(s.start, s.end);
    if (!samePoint(s.start, v, false)) continue;
    if (samePoint(s.end, first, false)) return Step::Closed;
    const double turn = angleBetween(s.start, s.end, v, previous);
    if (turn < best) {
      best = turn;
      winner = &s;
    }
  }
  if (winner == nullptr) return Step::Open;
  winner->used = true;
  PointNode* head = newPointNode(winner->end.x, winner->end.y, 0.0, 0, 0, 0, 0);
  head->next = polygon.release();
  polygon.reset(head);
  return Step::Continued;
}

}  // namespace

PointNode* TraceRegionBoundary(CINFISSI& definition, const Point3& point, bool show) {
  Point3 foot;
  FrameSegment* first = nearestSegment(definition.segments, point, foot);
  if (first == nullptr) return nullptr;
  for (FrameSegment& s : definition.segments) s.used = false;
  if (angleBetween(first->start, first->end, foot, point) > piValue) swapPoint(first->start, first->end);
  first->used = true;
  PointList polygon(newPointNode(first->start.x, first->start.y, 0.0, 0, 0, 0, 0));
  PointNode* end = newPointNode(first->end.x, first->end.y, 0.0, 0, 0, 0, 0);
  end->next = polygon.release();
  polygon.reset(end);
  const Point3 start = first->start;
  for (;;) {
    const Step step = walkStep(definition.segments, polygon, start);
    if (step == Step::Continued) continue;
    if (step == Step::Open) {
      drawPolygon(polygon.get(), kOpenRegionColour);
      return nullptr;
    }
    // From outside a figure the perpendicular can reach an end of its outline, and the walk
    // goes round the figure: that outline is no region of the point.
    if (pointInPolygon(point, polygon.get(), kBoundaryRayTest) != 1) return nullptr;
    if (show) drawPolygon(polygon.get(), kClosedRegionColour);
    return polygon.release();
  }
}

}  // namespace trlv
