// Circular arcs in space.
#include <cmath>
#include <numbers>

#include "geapi.h"

namespace {
constexpr double kFullTurn = 2.0 * std::numbers::pi;
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             double radius)
    : m_center(center),
      m_normal(normal.normal()),
      m_refVec(normal.perpVector().normal()),
      m_radius(radius),
      m_endAngle(kFullTurn) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAngle,
                             double endAngle)
    : m_center(center),
      m_normal(normal.normal()),
      m_refVec(refVec.normal()),
      m_radius(radius),
      m_startAngle(startAngle),
      m_endAngle(endAngle) {}

// The centre is where the perpendicular bisectors of start-mid and mid-end meet in the plane
// of the three points; the normal is oriented so that the arc runs counter-clockwise from the
// start through the middle to the end. Collinear points leave a zero radius.
AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& mid,
                             const AcGePoint3d& end) {
  AcGeVector3d a = start - mid, b = end - mid;
  AcGeVector3d n = a.crossProduct(b);
  double n2 = n.dotProduct(n);
  if (n.isZeroLength()) return;
  AcGeVector3d toCenter =
      (b * a.dotProduct(a) - a * b.dotProduct(b)).crossProduct(n) * (1.0 / (2.0 * n2));
  m_center = mid + toCenter;
  m_radius = toCenter.length();
  // a x b points along the normal of a clockwise turn start->mid->end; flip it.
  m_normal = (-n).normal();
  m_refVec = (start - m_center).normal();
  m_startAngle = 0.0;
  m_endAngle = m_refVec.angleTo((end - m_center).normal(), m_normal);
  if (m_endAngle == 0.0) m_endAngle = kFullTurn;  // exact: start and end coincide
}

AcGePoint3d AcGeCircArc3d::evalPoint(double angle) const {
  AcGeVector3d y = m_normal.crossProduct(m_refVec);
  return m_center + (m_refVec * std::cos(angle) + y * std::sin(angle)) * m_radius;
}

AcGePoint3d AcGeCircArc3d::startPoint() const { return evalPoint(m_startAngle); }
AcGePoint3d AcGeCircArc3d::endPoint() const { return evalPoint(m_endAngle); }

void AcGeCircArc3d::getSamplePoints(int numSample, std::vector<AcGePoint3d>& points) const {
  points.clear();
  if (numSample < 2) return;
  const double step = (m_endAngle - m_startAngle) / (numSample - 1);
  for (int i = 0; i < numSample; ++i) points.push_back(evalPoint(m_startAngle + i * step));
}
