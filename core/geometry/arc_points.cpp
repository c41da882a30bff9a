// The approximation of an arc by points.
#include "core/geometry/arc_points.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/arc_bound.h"
#include "core/geometry/host_points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// The drift of a multiple of a step angle recomputed from a chord (radians): an intermediate
// angle this close to the end angle is the end point itself, not a second point beside it.
constexpr double kAngleRoundOff = 1e-9;

// The index k of the first multiple k * step at least drawingTolerance beyond the start.
double firstAlignedAngle(double start, double step) {
  double limit = start + drawingTolerance;
  double k = std::ceil(limit / step);
  while (k * step < limit) k += 1.0;
  while ((k - 1.0) * step >= limit) k -= 1.0;
  return k * step;
}

// The angles of the points: start, intermediates, end.
std::vector<double> pointAngles(double start, double sweep, double step, bool fromStart) {
  double end = start + sweep;
  std::vector<double> angles{start};
  double base = fromStart ? start : 0.0;
  double first = fromStart ? start + step : firstAlignedAngle(start, step);
  double k0 = std::round((first - base) / step);
  for (double k = k0;; k += 1.0) {
    double a = base + k * step;
    if (!(a < end - kAngleRoundOff)) break;
    angles.push_back(a);
  }
  angles.push_back(end);
  return angles;
}

// r^2 / 2 x (theta - sin theta) over every step between consecutive angles.
double segmentArea(const std::vector<double>& angles, double radius) {
  double area = 0.0;
  for (std::size_t i = 1; i < angles.size(); ++i) {
    double theta = angles[i] - angles[i - 1];
    area += radius * radius / 2.0 * (theta - std::sin(theta));
  }
  return area;
}

// An angle more than one turn out of [0, 2pi] (beyond what angleSweep's single turn brings
// back) taken into [0, 2pi) (fmod is exact), so that the steps below work on small reals:
// beyond 2^53 adding a step changes nothing and the points would never end. Angles within
// reach keep their value, and so their aligned intermediate angles.
double reducedAngle(double angle) {
  if (angle >= -2.0 * piValue && angle <= 4.0 * piValue) return angle;
  double reduced = std::fmod(angle, 2.0 * piValue);
  return reduced < 0.0 ? reduced + 2.0 * piValue : reduced;
}

}  // namespace

PointNode* arcToPoints(double maxChord, const Point3& centre, double radius, double startAngle,
                       double endAngle, double* area, bool fromStart, const Point3* normal) {
  if (radius < EPS || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return nullptr;
  startAngle = reducedAngle(startAngle);
  endAngle = reducedAngle(endAngle);
  Point3 planeCentre = centre;
  if (normal != nullptr && !worldToEntity(centre, *normal, planeCentre)) return nullptr;
  double sweep = angleSweep(startAngle, endAngle);
  double chord = std::min({maxChord, radius * sweep / 2.0, radius});
  double step = 2.0 * std::asin(chord / (2.0 * radius));
  if (!(step >= EPS) || !arcChordsWithinBound(maxChord, radius, sweep)) return nullptr;

  std::vector<double> angles = pointAngles(startAngle, sweep, step, fromStart);
  if (area != nullptr) *area = segmentArea(angles, radius);
  PointNode* head = nullptr;
  PointNode** tail = &head;
  for (double a : angles) {
    Point3 p;
    polarPoint(planeCentre, a, radius, p);
    if (normal != nullptr) entityToWorld(p, *normal, p);  // the normal converted the centre
    *tail = newPointNode(p.x, p.y, p.z, 0, 0, 0, 0);
    tail = &(*tail)->next;
  }
  return head;
}

}  // namespace trlv
