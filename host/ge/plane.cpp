// Planes through a point with a normal, or through three points.
#include "geapi.h"

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal)
    : m_origin(origin), m_normal(normal.normal()) {}

// Three collinear points leave a zero normal: the plane is then not valid.
AcGePlane::AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : m_origin(p1), m_normal((p2 - p1).crossProduct(p3 - p1).normal()) {}

bool AcGePlane::isValid() const { return !m_normal.isZeroLength(); }

// A degenerate plane gives four zeros.
void AcGePlane::getCoefficients(double& a, double& b, double& c, double& d) const {
  if (!isValid()) {
    a = b = c = d = 0.0;
    return;
  }
  a = m_normal.x;
  b = m_normal.y;
  c = m_normal.z;
  d = -m_normal.dotProduct(m_origin - AcGePoint3d::kOrigin);
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& p) const {
  if (!isValid()) return 0.0;
  return m_normal.dotProduct(p - m_origin);
}

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d& p) const {
  return p - m_normal * signedDistanceTo(p);
}
