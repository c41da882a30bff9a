// Segments and arcs: containment of a point, merging arcs, arc centres and intersections.
#include "core/geometry/segments.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

// Answers containment and intersection questions for segments, arcs, lines and circles.
// Containment works by sums: a point belongs to a segment when its distances to the ends add up to
// the length, and to an arc when two partial sweeps add up to the whole. mergeArcs picks its
// result with that arc test. The functions keep no state of their own but read the shared
// drawingTolerance at each call, and intersectLines2d and intersectLineCircle write their outputs
// only on success.
bool isPointOnSegment(const Point3& point, const Point3& a, const Point3& b) {
  // For a (0,0) and b (10,0), the point (12,0) gives 12 + 2 - 10 = 4 and (5,1) gives about 0.198.
  // Apart from rounding the excess is never negative, hence the fabs below.
  double excess = distance3d(a, point) + distance3d(point, b) - distance3d(a, b);
  return std::fabs(excess) <= drawingTolerance;
}

bool isPointOnSegment2d(const Point3& point, const Point3& a, const Point3& b, double tolerance) {
  double excess = distance2d(a, point) + distance2d(point, b) - distance2d(a, b);
  return std::fabs(excess) <= tolerance;
}

bool isPointInsideSegment(const Point3& point, const Point3& a, const Point3& b) {
  return isPointOnSegment(point, a, b) && !samePoint(point, a, true) &&
         !samePoint(point, b, true);
}

bool isPointWithinSegment(const Point3& point, const Point3& a, const Point3& b) {
  return isPointInsideSegment(point, a, b);
}

bool isPointOnArc(const Point3& point, const ArcData& arc, bool checkRadius) {
  double theta = planAngle(arc.centre, point);
  double whole = angleSweep(arc.startAngle, arc.endAngle);
  // Going from start to end by way of theta costs nothing extra when theta lies between them; a
  // direction outside the arc makes the sum exceed the whole sweep.
  double split = angleSweep(arc.startAngle, theta) + angleSweep(theta, arc.endAngle);
  if (std::fabs(whole - split) > drawingTolerance) return false;
  return !checkRadius || std::fabs(distance3d(point, arc.centre) - arc.radius) <= drawingTolerance;
}

void mergeArcs(const Point3& point, const ArcData& a, const ArcData& b, ArcData& out) {
  // B contributes only its angles. With A from 0 to 90 degrees and B from 60 to 150, the
  // candidates are 0 to 150 and 60 to 90. Both are local copies, so out may be the same object as
  // a or b.
  ArcData aToB{a.centre, a.radius, a.startAngle, b.endAngle};
  ArcData bToA{a.centre, a.radius, b.startAngle, a.endAngle};
  bool aToBFirst =
      angleSweep(aToB.startAngle, aToB.endAngle) > angleSweep(bToA.startAngle, bToA.endAngle);
  const ArcData& first = aToBFirst ? aToB : bToA;
  const ArcData& second = aToBFirst ? bToA : aToB;
  // The radius is not checked, so the point only has to show a direction. The second candidate is
  // taken without a test of its own.
  out = isPointOnArc(point, first, false) ? first : second;
}

namespace {
// The perpendicular bisector of p-q as two points.
void bisector(const Point3& p, const Point3& q, Point3& from, Point3& to) {
  midPoint(p, q, from);
  polarPoint(from, planAngle(p, q) + piValue / 2.0, 1.0, to);
}
}  // namespace

bool arcCentreFromSagitta(const Point3& a, const Point3& b, double height, Point3& out) {
  if (height < EPS || distance3d(a, b) < EPS) return false;
  Point3 middle, top;
  midPoint(a, b, middle);
  polarPoint(middle, planAngle(a, b) + piValue / 2.0, height, top);
  Point3 a1, a2, b1, b2;
  // The centre is equally far from a, top and b, so it lies on both bisectors. For a (0,0), b
  // (2,0) and height 1, top is (1,1) and the bisectors meet at (1,0).
  bisector(a, top, a1, a2);
  bisector(b, top, b1, b2);
  return intersectHostLines(a1, a2, b1, b2, false, out);
}

bool intersectLines2d(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                      Point3& out, const AcGeTol& tolerance, bool segments) {
  AcGePoint2d p1(a1.x, a1.y), p2(a2.x, a2.y), q1(b1.x, b1.y), q2(b2.x, b2.y), hit;
  bool met = segments ? AcGeLineSeg2d(p1, p2).intersectWith(AcGeLineSeg2d(q1, q2), hit, tolerance)
                      : AcGeLine2d(p1, p2).intersectWith(AcGeLine2d(q1, q2), hit, tolerance);
  if (!met) return false;
  out = {hit.x, hit.y, 0.0};
  return true;
}

namespace {
// The two roots of u along a chord at offset from the centre: centre +- sqrt(r^2 - offset^2).
bool chordRoots(double centre, double offset, double radius, double& high, double& low) {
  // Radius 5 and offset 3 give 16, so the roots lie 4 either side of the centre.
  double disc = radius * radius - offset * offset;
  if (disc < 0.0) return false;
  high = centre + std::sqrt(disc);
  low = centre - std::sqrt(disc);
  return true;
}
}  // namespace

bool intersectLineCircle(const Point3& a, const Point3& b, const Point3& centre, double radius,
                         Point3& out1, Point3& out2) {
  // The second tests hold before a document sets the tolerance (0): no line, no circle.
  if (distance3d(a, b) < drawingTolerance || !(distance3d(a, b) > 0.0)) return false;
  // The negated comparison also turns away a NaN radius, which the first test lets through.
  if (radius < drawingTolerance || !(radius > 0.0)) return false;
  double dx = b.x - a.x, dy = b.y - a.y;
  double z = centre.z;
  double high = 0.0, low = 0.0;
  // A vertical line has no finite slope, so it must be handled before dy / dx is formed. With a
  // tolerance of 0 only the exact test catches dx == 0.
  if (std::fabs(dx) < drawingTolerance || dx == 0.0) {  // exact: no run at all
    if (!chordRoots(centre.y, a.x - centre.x, radius, high, low)) return false;
    out1 = {a.x, high, z};
    out2 = {a.x, low, z};
    return true;
  }
  if (std::fabs(dy) < drawingTolerance || dy == 0.0) {  // exact: no rise at all
    if (!chordRoots(centre.x, a.y - centre.y, radius, high, low)) return false;
    out1 = {high, a.y, z};
    out2 = {low, a.y, z};
    return true;
  }
  // y = m*x + k into (x - cx)^2 + (y - cy)^2 = r^2.
  double m = dy / dx, k = a.y - m * a.x;
  // For the line y = x and a circle round the origin with r^2 = 2, qa = 2, qb = 0 and qc = -2, so
  // disc = 16 and x = 1 or -1. qa is at least 1, so the division below is never by zero.
  double qa = 1.0 + m * m;
  double qb = 2.0 * (m * (k - centre.y) - centre.x);
  double qc = centre.x * centre.x + (k - centre.y) * (k - centre.y) - radius * radius;
  double disc = qb * qb - 4.0 * qa * qc;
  if (disc < 0.0) return false;
  double x1 = (-qb + std::sqrt(disc)) / (2.0 * qa), x2 = (-qb - std::sqrt(disc)) / (2.0 * qa);
  out1 = {x1, m * x1 + k, z};
  out2 = {x2, m * x2 + k, z};
  return true;
}

}  // namespace trlv
