// The slope of a covering's plane.
#include "coverings/model/plane_slope.h"

#include <cmath>
#include <numbers>

#include "core/geometry/polygon_area.h"
#include "core/geometry/tolerance.h"

namespace trlv {

// Turns the polygon's plane normal into a slope: a=3, b=4, c=5 gives atan(5/5), 45 degrees,
// whichever way the normal points.
double planeSlopeDegrees(PointNode* polygon, double fallback) {
  double a, b, c, d;
  if (!polygonPlane(polygon, a, b, c, d) || std::fabs(c) < EPS) return fallback;
  return std::atan(std::sqrt(a * a + b * b) / std::fabs(c)) * 180.0 / std::numbers::pi;
}

}  // namespace trlv
