// The closest points of two unbounded lines in space.
#include "ge/closest_points.h"

#include <cmath>

namespace trlvhost {

// Finds the parameters at which the joining segment is perpendicular to both lines. A caller runs
// closestPointsOfLines first, because distanceOfLines divides by |u x v|, which is zero for
// parallel directions.
bool closestPointsOfLines(const AcGePoint3d& p, const AcGeVector3d& u, const AcGePoint3d& q,
                          const AcGeVector3d& v, const AcGeTol& tol, AcGePoint3d& onFirst,
                          AcGePoint3d& onSecond) {
  if (u.isZeroLength(tol) || v.isZeroLength(tol) || u.isParallelTo(v, tol)) return false;
  AcGeVector3d w = p - q;
  double a = u.dotProduct(u), b = u.dotProduct(v), c = v.dotProduct(v);
  double d = u.dotProduct(w), e = v.dotProduct(w);
  // Equals |u x v| squared, hence nonzero once the parallel test has passed.
  double denom = a * c - b * b;
  onFirst = p + u * ((b * e - c * d) / denom);
  onSecond = q + v * ((a * e - b * d) / denom);
  return true;
}

double distanceOfLines(const AcGePoint3d& p, const AcGeVector3d& u, const AcGePoint3d& q,
                       const AcGeVector3d& v) {
  AcGeVector3d n = u.crossProduct(v);
  return std::fabs((p - q).dotProduct(n)) / n.length();
}

}  // namespace trlvhost
