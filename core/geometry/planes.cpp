// Planes through three points.
#include "core/geometry/planes.h"

#include "core/geometry/collinear.h"
#include "core/geometry/tolerance.h"
#include "geapi.h"

namespace trlv {

bool planeFromPoints(const Point3 points[3], double& a, double& b, double& c, double& d) {
  return planeFrom3Points(points[0], points[1], points[2], a, b, c, d);
}

bool planeFrom3Points(const Point3& p0, const Point3& p1, const Point3& p2, double& a, double& b,
                      double& c, double& d) {
  if (collinear3(p0, p1, p2, drawingTolerance)) return false;
  // With no drawing tolerance yet, collinear3 accepts every triple: the host plane says
  // whether the points span one.
  AcGePlane plane({p0.x, p0.y, p0.z}, {p1.x, p1.y, p1.z}, {p2.x, p2.y, p2.z});
  if (!plane.isValid()) return false;
  plane.getCoefficients(a, b, c, d);
  return true;
}

}  // namespace trlv
