// The other side of a straight wall: the line across the picked one, the alignment side, the
// direction across the wall, the faces' deviation and the thickness.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_fitting_values.h"

namespace trlv {
namespace {

// The other side of the wall as found, kept apart until the alignment is answered.
struct OtherSide {
  ads_name line{0, 0};
  Point3 ends[2];
  double rotation = 0.0;
};

// The wall line nearest across hostPoints[8] within the probe. 1; -1 with the message.
int findOtherLine(const ObjectContext& context, OtherSide& side) {
  const auto& points = context.hostPoints;
  Point3 probe[2];
  offsetPoints(points[4], points[5], points[8], kWallProbeLength * fittingUnitFactor(), probe);
  bool found = false;
  double best = 0.0;
  Point3 nearest;
  ads_name other{0, 0};
  // A line the probe crosses meets its box; the host's crossings hold within its point
  // tolerance, far below the drawing's.
  PlanBox near;
  for (const Point3& end : probe) {
    near.add({end.x - drawingTolerance, end.y - drawingTolerance, 0.0});
    near.add({end.x + drawingTolerance, end.y + drawingTolerance, 0.0});
  }
  const bool any = forEachWallLineNear(near, context.elevation, true, {context.hostEntity},
                                       [&](const ads_name line) {
    Point3 ends[2];
    Point3 crossing;
    if (!getLinePoints(line, ends)) return true;
    // In plan: the pick point's z need not be the floor's, where floors lie over one another.
    for (Point3& end : ends) end.z = probe[0].z;
    if (!intersectHostLines(probe[0], probe[1], ends[0], ends[1], true, crossing)) return true;
    const double distance = distance2d(points[8], crossing);
    if (!found || distance < best) {
      found = true;
      best = distance;
      nearest = crossing;
      copyEntity(other, line);
    }
    return true;
  });
  if (!any) return -1;
  if (!found) {
    acutPrintf("\nCannot find the other side of the wall");
    return -1;
  }
  if (best < EPS) {
    acutPrintf("\nThere are overlapping lines, use TRVAUDIT");
    return -1;
  }
  copyEntity(side.line, other);
  side.rotation = normalAngle(planAngle(points[8], nearest) - piValue / 2.0);
  getLinePoints(other, side.ends);
  return 1;
}

// Asks which side the opening aligns on: 0 the picked line, 1 the other, 2 the midline
// (Enter); a pick of anything else keeps the alignment. False when cancelled.
bool askAlignment(const ObjectContext& context, const ads_name other, int& alignment) {
  for (;;) {
    ads_name picked;
    ads_point at;
    const int status =
        acedEntSel("\nSelect the alignment side or Enter to align on the midline:", picked, at);
    if (status == RTCAN) return false;
    if (status == RTNORM) {
      if (sameEntity(picked, other)) alignment = 1;
      if (sameEntity(picked, context.hostEntity)) alignment = 0;
      return true;
    }
    if (!takeMissedPick()) {
      alignment = 2;
      return true;
    }
  }
}

// The point where the line from base along angle meets the infinite line a-b.
bool meetAlong(const Point3& base, double angle, const Point3& a, const Point3& b, Point3& out) {
  Point3 ahead;
  polarPoint(base, angle, 1.0, ahead);
  return intersectHostLines(base, ahead, a, b, false, out);
}

// The ends of the face that holds the line, running like the line; the line's own ends
// when it has no face.
void faceEnds(const ads_name line, double elevation, const Point3& start, const Point3& end,
              Point3* out) {
  out[0] = start;
  out[1] = end;
  const auto& lineFace = hostFittingServices().lineFace;
  Point3 face[2];
  if (!lineFace) {
    reportMissingService("The floor walls model");
    return;
  }
  if (!lineFace(elevation, line, face)) return;
  const double along = std::cos(planAngle(face[0], face[1]) - planAngle(start, end));
  if (along < 0.0) swapPoint(face[0], face[1]);
  out[0] = face[0];
  out[1] = face[1];
}

void orientAlong(double rotation, Point3& start, Point3& end) {
  if (std::cos(planAngle(start, end) - rotation) < 0.0) swapPoint(start, end);
}

}  // namespace

int findOtherWallSide(ObjectContext& context, const Point3* given) {
  auto& points = context.hostPoints;
  if (!context.hostRefound) {
    OtherSide side;
    int alignment = context.alignment;
    if (findOtherLine(context, side) != 1) return -1;
    if (given == nullptr && !isParallel(points[4], points[5], side.ends[0], side.ends[1]) &&
        !askAlignment(context, side.line, alignment)) {
      return -1;
    }
    copyEntity(context.otherHostEntity, side.line);
    context.rotation = side.rotation;
    points[6] = side.ends[0];
    points[7] = side.ends[1];
    context.alignment = alignment;
  }
  if (!hasEntity(context.hostEntity) || !hasEntity(context.otherHostEntity)) return 0;

  Point3 across;
  if (meetAlong(points[8], planAngle(points[4], points[5]) + piValue / 2.0, points[6],
                points[7], across)) {
    context.rotation = normalAngle(planAngle(points[8], across) - piValue / 2.0);
  }
  orientAlong(context.rotation, points[4], points[5]);
  orientAlong(context.rotation, points[6], points[7]);
  double deviation = angleBetween(points[4], points[5], points[6], points[7]);
  if (deviation > piValue / 2.0) deviation -= 2.0 * piValue;

  faceEnds(context.hostEntity, context.elevation, points[4], points[5], &points[0]);
  faceEnds(context.otherHostEntity, context.elevation, points[6], points[7], &points[2]);

  const double signedDeviation = context.mirrored ? -deviation : deviation;
  double first = signedDeviation, second = 0.0;
  if (context.alignment == 1) {
    first = 0.0;
    second = signedDeviation;
    context.rotation += deviation;
  } else if (context.alignment == 2) {
    first = second = signedDeviation / 2.0;
    context.rotation += deviation / 2.0;
  }
  setSystemValue(18, first, context.parameters);
  setSystemValue(19, second, context.parameters);

  Point3 otherFace;
  if (meetAlong(points[8], context.rotation + piValue / 2.0, points[6], points[7], otherFace)) {
    setExistingParameter(context, 1, distance2d(points[8], otherFace));
  }
  if (context.rotation < 0.0) context.rotation += 2.0 * piValue;
  setTurnTexts(context, 0.24, 1.24, context.mirrored);
  context.hostRefound = true;
  return 1;
}

}  // namespace trlv
