// Planes through a point with a normal, or through three points.
#include "ge/arbitrary_axis.h"
#include "geapi.h"

// Keeps a plane as an origin and a unit normal, with a u axis that set() records for
// getCoordSystem(). A zero normal marks the plane as invalid, and the queries then fall back to
// zeros, the unchanged point or the world X and Y axes.
AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal)
    : m_origin(origin), m_normal(normal.normal()) {}

// Three collinear points leave a zero normal: the plane is then not valid.
AcGePlane::AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : m_origin(p1), m_normal((p2 - p1).crossProduct(p3 - p1).normal()) {}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis,
                          const AcGeVector3d& vAxis) {
  m_origin = origin;
  m_normal = uAxis.crossProduct(vAxis).normal();
  m_uAxis = uAxis.normal();
  return *this;
}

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
  // Makes a*x + b*y + c*z + d zero on the plane: origin (0, 0, 5) with normal +Z gives d = -5.
  d = -m_normal.dotProduct(m_origin - AcGePoint3d::kOrigin);
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& p) const {
  if (!isValid()) return 0.0;
  return m_normal.dotProduct(p - m_origin);
}

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d& p) const {
  // On an invalid plane the distance is 0, so p itself comes back.
  return p - m_normal * signedDistanceTo(p);
}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1,
                               AcGeVector3d& axis2) const {
  origin = m_origin;
  if (!isValid()) {
    axis1 = {1, 0, 0};
    axis2 = {0, 1, 0};
    return;
  }
  if (m_uAxis.isZeroLength()) {
    trlvhost::PlaneAxes axes;
    trlvhost::arbitraryAxes(m_normal, axes);
    axis1 = axes.xAxis;
  } else {
    axis1 = m_uAxis;
  }
  // Squares up skewed axes: set() with (1, 0, 0) and (1, 1, 0) yields axis2 = (0, 1, 0).
  axis2 = m_normal.crossProduct(axis1).normal();
}
