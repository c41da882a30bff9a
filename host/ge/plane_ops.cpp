// Planes against planes and lines, and unbounded lines in space.
#include "ge/closest_points.h"
#include "geapi.h"

bool AcGePlane::isParallelTo(const AcGePlane& other, const AcGeTol& tol) const {
  return m_normal.isParallelTo(other.m_normal, tol);
}

bool AcGePlane::isPerpendicularTo(const AcGePlane& other, const AcGeTol& tol) const {
  return m_normal.isPerpendicularTo(other.m_normal, tol);
}

bool AcGePlane::isCoplanarTo(const AcGePlane& other, const AcGeTol& tol) const {
  return isParallelTo(other, tol) &&
         std::fabs(signedDistanceTo(other.m_origin)) <= tol.equalPoint();
}

// The crossing is origin + t * direction with t from the signed distances; a direction
// whose component along the normal is within tol of zero runs parallel.
bool AcGePlane::intersectWith(const AcGeLine3d& line, AcGePoint3d& result,
                              const AcGeTol& tol) const {
  AcGeVector3d dir = line.direction();
  if (!isValid() || dir.isZeroLength(tol)) return false;
  double along = m_normal.dotProduct(dir.normal(tol));
  if (std::fabs(along) <= tol.equalVector()) return false;
  double t = -signedDistanceTo(line.pointOnLine()) / m_normal.dotProduct(dir);
  result = line.pointOnLine() + dir * t;
  return true;
}

// The direction is n1 x n2; the point the one of the line nearest to the world origin's
// projections, solved from the two plane equations in the basis n1, n2.
bool AcGePlane::intersectWith(const AcGePlane& other, AcGeLine3d& line,
                              const AcGeTol& tol) const {
  if (!isValid() || !other.isValid() || isParallelTo(other, tol)) return false;
  AcGeVector3d n1 = m_normal, n2 = other.m_normal;
  AcGeVector3d dir = n1.crossProduct(n2);
  double h1 = n1.dotProduct(m_origin - AcGePoint3d::kOrigin);
  double h2 = n2.dotProduct(other.m_origin - AcGePoint3d::kOrigin);
  double d12 = n1.dotProduct(n2);
  double det = 1.0 - d12 * d12;
  double c1 = (h1 - h2 * d12) / det, c2 = (h2 - h1 * d12) / det;
  line = AcGeLine3d::through(AcGePoint3d::kOrigin + n1 * c1 + n2 * c2, dir);
  return true;
}

AcGeMatrix3d AcGePlane::worldToPlane() const {
  return AcGeMatrix3d::worldToPlane(m_normal) *
         AcGeMatrix3d::translation(AcGePoint3d::kOrigin - m_origin);
}

AcGeLine3d AcGeLine3d::through(const AcGePoint3d& point, const AcGeVector3d& direction) {
  return AcGeLine3d(point, point + direction);
}

bool AcGeLine3d::intersectWith(const AcGeLine3d& other, AcGePoint3d& result,
                               const AcGeTol& tol) const {
  AcGePoint3d p, q;
  if (!trlvhost::closestPointsOfLines(m_point, m_direction, other.m_point, other.m_direction,
                                      tol, p, q))
    return false;
  if (trlvhost::distanceOfLines(m_point, m_direction, other.m_point, other.m_direction) >
      tol.equalPoint())
    return false;
  result = p;
  return true;
}

bool AcGeLine3d::intersectWith(const AcGeLineSeg3d& segment, AcGePoint3d& result,
                               const AcGeTol& tol) const {
  AcGePoint3d p;
  if (!intersectWith(AcGeLine3d(segment.startPoint(), segment.endPoint()), p, tol)) return false;
  if (!segment.isOn(p, tol)) return false;
  result = p;
  return true;
}
