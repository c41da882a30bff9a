// Segments in space: closest points, containment and intersection.
#include <algorithm>
#include "ge/closest_points.h"
#include "geapi.h"

AcGePoint3d AcGeLineSeg3d::closestPointTo(const AcGePoint3d& p) const {
  AcGeVector3d d = m_end - m_start;
  double len2 = d.dotProduct(d);
  if (len2 == 0.0) return m_start;  // exact: a point segment has no direction
  double t = std::clamp((p - m_start).dotProduct(d) / len2, 0.0, 1.0);
  return m_start + d * t;
}

bool AcGeLineSeg3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return closestPointTo(p).distanceTo(p) <= tol.equalPoint();
}

// The two carrying lines must lie within tol of each other and each one's closest point within
// tol of its own segment; parallel, overlapping or zero-length segments do not intersect. Both
// tests are distances, so that round-off in the closest points cannot hide a crossing.
bool AcGeLineSeg3d::intersectWith(const AcGeLineSeg3d& other, AcGePoint3d& result,
                                  const AcGeTol& tol) const {
  AcGeVector3d u = m_end - m_start, v = other.m_end - other.m_start;
  AcGePoint3d p, q;
  if (!trlvhost::closestPointsOfLines(m_start, u, other.m_start, v, tol, p, q)) return false;
  if (trlvhost::distanceOfLines(m_start, u, other.m_start, v) > tol.equalPoint()) return false;
  if (!isOn(p, tol) || !other.isOn(q, tol)) return false;
  result = p;
  return true;
}
