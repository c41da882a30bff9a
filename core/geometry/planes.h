// Planes through three points as the coefficients a, b, c, d of a*x + b*y + c*z + d = 0.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

// False when the points are collinear3 with drawingTolerance, or span no plane at all;
// otherwise the host plane's coefficients (a unit normal), true.
bool planeFromPoints(const Point3 points[3], double& a, double& b, double& c, double& d);
bool planeFrom3Points(const Point3& p0, const Point3& p1, const Point3& p2, double& a, double& b,
                      double& c, double& d);

}  // namespace trlv
