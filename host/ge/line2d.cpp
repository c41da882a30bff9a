// Unbounded lines and segments in the plane and their intersections.
#include <algorithm>
#include <cmath>

#include "geapi.h"

namespace {

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// The crossing of the lines p + s*u and q + t*v, as the parameter s on the first; false when
// either direction is zero or the two are parallel within tol.
bool crossingParameter(const AcGePoint2d& p, const AcGeVector2d& u, const AcGePoint2d& q,
                       const AcGeVector2d& v, const AcGeTol& tol, double& s) {
  if (u.isZeroLength(tol) || v.isZeroLength(tol)) return false;
  if (std::fabs(cross(u.normal(tol), v.normal(tol))) <= tol.equalVector()) return false;
  s = cross(q - p, v) / cross(u, v);
  return true;
}

// Distance from a point to the segment a-b.
double distanceToSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
  AcGeVector2d d = b - a;
  double len2 = d.dotProduct(d);
  if (len2 == 0.0) return p.distanceTo(a);  // exact: a point segment has no direction
  double t = std::clamp((p - a).dotProduct(d) / len2, 0.0, 1.0);
  return p.distanceTo(a + d * t);
}

}  // namespace

AcGeLine2d::AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2)
    : m_point(p1), m_direction(p2 - p1) {}

bool AcGeLine2d::isParallelTo(const AcGeLine2d& other, const AcGeTol& tol) const {
  double s = 0.0;
  return !crossingParameter(m_point, m_direction, other.m_point, other.m_direction, tol, s);
}

bool AcGeLine2d::intersectWith(const AcGeLine2d& other, AcGePoint2d& result,
                               const AcGeTol& tol) const {
  double s = 0.0;
  if (!crossingParameter(m_point, m_direction, other.m_point, other.m_direction, tol, s))
    return false;
  result = m_point + m_direction * s;
  return true;
}

bool AcGeLineSeg2d::intersectWith(const AcGeLineSeg2d& other, AcGePoint2d& result,
                                  const AcGeTol& tol) const {
  double s = 0.0;
  if (!crossingParameter(m_start, m_end - m_start, other.m_start, other.m_end - other.m_start,
                         tol, s))
    return false;
  AcGePoint2d p = m_start + (m_end - m_start) * s;
  if (!isOn(p, tol) || !other.isOn(p, tol)) return false;
  result = p;
  return true;
}

bool AcGeLineSeg2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  return distanceToSegment(p, m_start, m_end) <= tol.equalPoint();
}
