// Queries on the floor walls model: the face nearest to a point along its perpendicular, the
// face opposite a face across the wall, and the display of a traced contour.
#include <limits>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {
namespace {

constexpr double kNearestReach = 100000.0;  // drawing units each side of the point
constexpr double kOppositeReach = 1000.0;   // unit factors each side of the point
constexpr double kTickReach = 20.0;         // unit factors each side of an open contour's end
constexpr int kUnitFactorVar = 5;           // SFTMTCM

// The segment through the point perpendicular to a-b, reach to each side.
void perpendicularThrough(const Point3& point, const Point3& a, const Point3& b, double reach, Point3& p, Point3& q) {
  // A quarter turn from the a-b direction gives the perpendicular; p and q then lie on opposite
  // sides of the point, 2 * reach apart. With a (0,0), b (10,0), point (3,4) and reach 5, p is
  // (3,9) and q is (3,-1).
  const double across = planAngle(a, b) + piValue / 2;
  polarPoint(point, across, reach, p);
  polarPoint(point, across + piValue, reach, q);
}

}  // namespace

// Each straight face gets its own perpendicular through the point, and the shortest distance to a
// crossing wins. The angle is written only when a face is returned.
WallFace* CFACCIATE::nearestFace(const Point3& point, double& angle) const {
  WallFace* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  Point3 bestCrossing;
  for (WallFace* f = faces; f != nullptr; f = f->next) {
    // A face of no length has no direction to take a perpendicular from.
    if (f->kind != kFaceStraight || distance3d(f->start, f->end) < drawingTolerance) continue;
    Point3 p, q, crossing;
    perpendicularThrough(point, f->start, f->end, kNearestReach, p, q);
    if (!intersectHostLines(p, q, f->start, f->end, true, crossing)) continue;
    const double d = distance2d(point, crossing);
    // A point lying on a face ends the whole search with null, even when another face was already
    // chosen, since no side can be told there.
    if (d < drawingTolerance) return nullptr;
    if (d < best) {
      best = d;
      nearest = f;
      bestCrossing = crossing;
    }
  }
  // The angle runs from the wall towards the point, while oppositeFace measures from the point
  // towards the wall.
  if (nearest != nullptr) angle = planAngle(bestCrossing, point);
  return nearest;
}

// Unlike nearestFace, this uses one perpendicular, that of the given face, and looks along it to
// both sides. Distance and angle stay untouched when null is returned.
WallFace* CFACCIATE::oppositeFace(const Point3& point, const WallFace* face, double& distance, double& angle,
                                  bool withinThickness) const {
  Point3 p, q;
  perpendicularThrough(point, face->start, face->end, kOppositeReach * unitFactor, p, q);
  WallFace* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  Point3 bestCrossing;
  for (WallFace* f = faces; f != nullptr; f = f->next) {
    Point3 crossing;
    // The given face is left out because a point lying on it would make it the nearest at distance
    // zero.
    if (f == face || f->kind != kFaceStraight || !intersectHostLines(p, q, f->start, f->end, true, crossing)) continue;
    const double d = distance2d(point, crossing);
    if (d < best) {
      best = d;
      nearest = f;
      bestCrossing = crossing;
    }
  }
  // The limits are tested on the nearest crossing alone: if another face passes through the point,
  // the result is null and not the next face.
  if (nearest == nullptr || best < drawingTolerance || (withinThickness && best > maxWallThickness)) return nullptr;
  distance = best;
  angle = planAngle(point, bestCrossing);
  return nearest;
}

void drawContour(const PointNode* points, int mode, bool message) {
  if (points == nullptr) return;
  // Mode -5 draws a closed contour in colour 5, mode 0 a closed one in colour 3, and mode 1 or
  // more an open one in colour 1.
  const int colour = mode >= 1 ? 1 : (mode == 0 ? 3 : -mode);
  if (mode >= 1 && message) acutPrintf("\nThe selected contour is not closed");
  auto vector = [colour](const Point3& a, const Point3& b) {
    ads_point from, to;
    toAdsPoint(a, from);
    toAdsPoint(b, to);
    acedGrDraw(from, to, colour, 1);
  };
  const PointNode* last = points;
  for (; last->next != nullptr; last = last->next) vector(last->point, last->next->point);
  if (mode <= 0) {
    vector(last->point, points->point);
    return;
  }
  // A single point has no neighbour to give the ticks a direction, and the code below reads
  // points->next.
  if (points == last) return;
  double unitFactor = 1.0;
  if (!getSetupReal(kUnitFactorVar, unitFactor)) unitFactor = 1.0;
  const PointNode* beforeLast = points;
  while (beforeLast->next != last) beforeLast = beforeLast->next;
  const std::pair<const Point3*, const Point3*> ends[] = {{&points->point, &points->next->point},
                                                          {&last->point, &beforeLast->point}};
  for (const auto& [end, neighbour] : ends) {
    Point3 p, q;
    // The end serves both as the centre of the tick and as the first point of its direction, so
    // the tick stands square to the last edge.
    perpendicularThrough(*end, *end, *neighbour, kTickReach * unitFactor, p, q);
    vector(p, q);
  }
}

}  // namespace trlv
