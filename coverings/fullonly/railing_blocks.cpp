// Where a railing's block goes along its curves.
#include "coverings/fullonly/railing_blocks.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"

namespace trlv {

namespace {

int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

void alongSegment(const CurveNode& line, double pitch, double endDistance,
                  std::vector<RailingPlacement>& out) {
  const Point3 a = curveStart(line), b = curveEnd(line);
  const double length = distance2d(a, b);
  // The room between the two insets. With length 1000, endDistance 100 and pitch 300 it is 800, so
  // n is 3 (2.67 rounded), the step 266.67, and the blocks stand at 100, 366.67, 633.33 and 900.
  const double e = length - 2.0 * endDistance;
  // The length is tested too because an endDistance of 0 lets a vertical or empty segment through
  // the first test, and the slope below divides by the length.
  if (e < 0.0 || length <= 0.0) return;
  const int n = roundHalfUp(e / pitch);
  // With n at 0, when the room is under half a pitch, the loop runs once and puts a single block
  // at endDistance; the step is then multiplied by 0 only.
  const double step = n > 0 ? e / n : pitch;
  const double direction = planAngle(a, b);
  for (int i = 0; i <= n; ++i) {
    const double d = endDistance + i * step;
    Point3 p;
    polarPoint(a, direction, d, p);
    p.z = a.z + d * (b.z - a.z) / length;
    out.push_back({AcGePoint3d(p.x, p.y, p.z), direction - piValue / 2.0});
  }
}

void alongArc(const CurveNode& arc, double pitch, std::vector<RailingPlacement>& out) {
  const double radius = arc.values[3], start = arc.values[4];
  // Keeps the argument of asin at 0.5 or below, so a chord spans at most 60 degrees.
  if (pitch > radius) return;
  const double sweep = angleSweep(start, arc.values[5]);
  // With pitch equal to the radius each chord spans 60 degrees, so a half circle gives n = 3 and
  // blocks at 60 and 120 degrees from its start. An n of 1 has no inner point and places nothing.
  const int n = std::max(1, roundHalfUp(sweep / (2.0 * std::asin(pitch / (2.0 * radius)))));
  const AcGeVector3d normal(arc.normal.x, arc.normal.y, arc.normal.z);
  // The direction of angle 0 in the arc's own plane, so that start and sweep are measured from the
  // right axis when the arc is not in the world plan.
  const AcGeVector3d refVec = AcGeVector3d(1, 0, 0).transformBy(AcGeMatrix3d::planeToWorld(normal));
  const Point3 c = arcCentre(arc);
  const AcGeCircArc3d circle(AcGePoint3d(c.x, c.y, c.z), normal, refVec, radius, start,
                             start + sweep);
  std::vector<AcGePoint3d> points;
  circle.getSamplePoints(n + 1, points);
  const double turned = arc.kind == kCurveArcReversed ? piValue : 0.0;
  for (int i = 1; i < n; ++i) out.push_back({points[i], start + i * sweep / n + turned});
}

}  // namespace

// The curves are handled independently, in list order, and any kind other than a line or the two
// arcs is passed over.
std::vector<RailingPlacement> railingPlacements(const CurveNode* curves, double pitch,
                                                double endDistance) {
  std::vector<RailingPlacement> out;
  for (const CurveNode* c = curves; c != nullptr; c = c->next) {
    if (c->kind == kCurveLine) {
      alongSegment(*c, pitch, endDistance, out);
    } else if (c->kind == kCurveArc || c->kind == kCurveArcReversed) {
      alongArc(*c, pitch, out);
    }
  }
  return out;
}

}  // namespace trlv
