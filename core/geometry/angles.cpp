// Angles: directions, sweeps and comparisons.
#include "core/geometry/angles.h"

#include <cmath>

#include "core/geometry/host_points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

const double piValue = std::acos(-1.0);

double vectorAngle(double y, double x) {
  double a = std::atan2(y, x);
  return a < 0.0 ? a + 2.0 * piValue : a;
}

double angleBetween(const Point3& p, const Point3& q, const Point3& r, const Point3& s) {
  // The difference is negative when the sweep passes direction 0: from 3pi/2 to pi/2 it is -pi,
  // and the added turn makes it pi.
  double a = planAngle(r, s) - planAngle(p, q);
  return a < 0.0 ? a + 2.0 * piValue : a;
}

namespace {
double intoRangeOnce(double a) {
  if (a > 2.0 * piValue) return a - 2.0 * piValue;
  if (a < 0.0) return a + 2.0 * piValue;
  return a;
}
}  // namespace

double angleSweep(double a, double b) {
  a = intoRangeOnce(a);
  b = intoRangeOnce(b);
  // Tested before the wrap below, where a b just under a would otherwise give almost a full turn.
  if (std::fabs(b - a) < drawingTolerance) return 0.0;
  double sweep = a < b ? b - a : 2.0 * piValue + b - a;
  return sweep > 2.0 * piValue ? sweep - 2.0 * piValue : sweep;
}

bool sameAngle(double a, double b) {
  // Both are compared because a and -a share a cosine, and a and pi - a a sine; angles whole turns
  // apart still match.
  return std::fabs(std::cos(a) - std::cos(b)) <= drawingTolerance &&
         std::fabs(std::sin(a) - std::sin(b)) <= drawingTolerance;
}

bool equalWithin(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

}  // namespace trlv
