// Points and vectors in the plane.
#include <cmath>
#include <numbers>

#include "geapi.h"

// Plane arithmetic in which the difference of two points is a vector, and a point moved by a
// vector is a point again. The equality tests reduce to one length compared with the tolerance,
// the limit itself included: equalPoint for points, equalVector for vectors.
AcGePoint2d AcGePoint2d::operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
AcGePoint2d AcGePoint2d::operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
AcGeVector2d AcGePoint2d::operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }

AcGePoint2d& AcGePoint2d::operator+=(const AcGeVector2d& v) {
  x += v.x;
  y += v.y;
  return *this;
}

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

double AcGeVector2d::angle() const {
  double a = std::atan2(y, x);
  // atan2 answers in [-pi, pi], so (0, -1) comes as -pi/2 and is shifted to 3pi/2.
  if (a < 0.0) a += 2.0 * std::numbers::pi;
  // atan2 of a tiny negative y gives -0 + 2pi, which rounds to 2pi itself.
  return a >= 2.0 * std::numbers::pi ? 0.0 : a;
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  // Without this exit a zero vector would be divided by zero.
  if (isZeroLength(tol)) return *this;
  double len = length();
  return {x / len, y / len};
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}
