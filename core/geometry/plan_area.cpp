/*
 * Sums cross products of consecutive corners, the last paired with the first; an empty list gives
 * 0.
 */
#include "core/geometry/plan_area.h"

namespace trlv {

double twiceSignedArea(const std::vector<Point3>& polygon) {
  double sum = 0.0;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const Point3& a = polygon[k];
    const Point3& b = polygon[(k + 1) % polygon.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

}  // namespace trlv
