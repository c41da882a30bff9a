// The six lines of a fixed-point marker.
#include "objects/fixed_points/fixed_point_marker.h"

namespace trlv {

MarkerLines fixedPointMarkerLines(double x, double y, double side) {
  const double h = side / 2.0;
  const Point3 c[4] = {{x - h, y - h, 0.0}, {x + h, y - h, 0.0}, {x + h, y + h, 0.0},
                       {x - h, y + h, 0.0}};
  return {{{c[0], c[1]}, {c[1], c[2]}, {c[2], c[3]}, {c[3], c[0]}, {c[0], c[2]}, {c[1], c[3]}}};
}

}  // namespace trlv
