// A box in plan turned to the main direction of a set of points. Points along a curve (an
// outline, a hole) lie in a thin such box where the box along the axes may be as wide as it
// is long: a nearest search bounded by these boxes passes a few of them near the point where
// axis boxes would make it pass a number growing with the root of the point count.
#pragma once

#include <vector>

#include "core/geometry/point3.h"

namespace trlv {

struct TurnedBox {
  // The box of points[ids[0]] to points[ids[count - 1]] (count > 0), turned to their
  // principal axis.
  static TurnedBox around(const std::vector<Point3>& points, const int* ids, int count);
  // A plan distance from the point to the box that never exceeds distance3d to a point inside,
  // round-off included; 0 when it cannot tell (coordinates beyond the reals).
  double distanceBelow(const Point3& p) const;

  double cx = 0.0, cy = 0.0;  // the points' mean, the box's origin
  double ux = 1.0, uy = 0.0;  // the main direction; the other one is (-uy, ux)
  double minU = 0.0, maxU = 0.0, minV = 0.0, maxV = 0.0;
  double size = 0.0;  // the largest coordinate in the box's frame, for the round-off
};

}  // namespace trlv
