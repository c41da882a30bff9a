// The module's point and arc records: Point3 (three reals, also a vector) and ArcData.
//
// Routines take points by reference and write their outputs through a reference the caller
// gives; a point is never returned by value.
#pragma once

namespace trlv {

struct Point3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// Angles in radians, counter-clockwise, the arc running from startAngle to endAngle.
struct ArcData {
  Point3 centre;
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
};

}  // namespace trlv
