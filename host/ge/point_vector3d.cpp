// Points and vectors in space.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "geapi.h"

// Arithmetic for points and vectors in space, where the compound operators are written through
// those that return a new value. Lengths, cross products and dot products carry the angles and
// comparisons, and a value exactly at the tolerance still passes. Points go through the whole
// matrix, but vectors skip its fourth column, so a translation leaves directions alone.
AcGePoint3d AcGePoint3d::operator+(const AcGeVector3d& v) const {
  return {x + v.x, y + v.y, z + v.z};
}
AcGePoint3d AcGePoint3d::operator-(const AcGeVector3d& v) const {
  return {x - v.x, y - v.y, z - v.z};
}
AcGeVector3d AcGePoint3d::operator-(const AcGePoint3d& p) const {
  return {x - p.x, y - p.y, z - p.z};
}

AcGePoint3d& AcGePoint3d::operator+=(const AcGeVector3d& v) {
  *this = *this + v;
  return *this;
}

AcGePoint3d& AcGePoint3d::operator-=(const AcGeVector3d& v) {
  *this = *this - v;
  return *this;
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
  *this = m * *this;
  return *this;
}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }

AcGeVector3d& AcGeVector3d::operator+=(const AcGeVector3d& v) {
  *this = *this + v;
  return *this;
}

AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d& v) const {
  return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  if (isZeroLength(tol)) return *this;
  return *this * (1.0 / length());
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  *this = normal(tol);
  return *this;
}

// Crosses with the world axis least aligned with this vector, so the result never vanishes
// for a non-zero vector.
AcGeVector3d AcGeVector3d::perpVector() const {
  double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  AcGeVector3d axis = kZAxis;
  // Ties go to x first, then to y: (1, 0, 0) takes the y axis, (0, 0, 1) the x axis.
  if (ax <= ay && ax <= az) {
    axis = kXAxis;
  } else if (ay <= az) {
    axis = kYAxis;
  }
  // Not a unit vector: (1, 2, 3) crossed with the x axis gives (0, 3, -2).
  return crossProduct(axis);
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  // Both arguments carry the same factor, the product of the lengths, so neither vector has to be
  // normalized. The angle is in [0, pi] and has no sign.
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& refVector) const {
  double a = angleTo(v);
  // A cross product pointing against refVector means the short way is clockwise, so the long way
  // is taken: from x to -y about z, pi/2 becomes 3pi/2.
  if (crossProduct(v).dotProduct(refVector) < 0.0) a = 2.0 * std::numbers::pi - a;
  return a >= 2.0 * std::numbers::pi ? 0.0 : a;
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
  // The result is collected apart because each row still needs the old x, y and z.
  AcGeVector3d r;
  for (int i = 0; i < 3; ++i) r[i] = m(i, 0) * x + m(i, 1) * y + m(i, 2) * z;
  *this = r;
  return *this;
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  return transformBy(AcGeMatrix3d::rotation(angle, axis));
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

// Directions are compared as unit vectors; a zero vector is parallel and perpendicular to
// nothing.
bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  // normal() returns a zero vector unchanged, and its zero products would pass both this test and
  // the perpendicular one.
  if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
  // For unit vectors this length is the sine of the angle, so opposite directions count as
  // parallel.
  return normal(tol).crossProduct(v.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
  return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}
