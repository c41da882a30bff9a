// 4x4 affine matrices: building, multiplying, inverting and applying them.
#include <cmath>
#include <utility>

#include "ge/arbitrary_axis.h"
#include "geapi.h"

// Holds transforms that act on column points, with the axes in columns 0 to 2 and the offset in
// column 3. The static builders start from the identity written here and change only the upper
// three rows, which keeps the last row at 0, 0, 0, 1. Rotation and mirroring set the linear part
// first and then derive the offset from it. The plane builders take their axes from
// arbitraryAxes(), and inverse() consults isSingular(), and through it det(), before it
// eliminates.
AcGeMatrix3d::AcGeMatrix3d() {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) entry[i][j] = i == j ? 1.0 : 0.0;
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
  AcGeMatrix3d m;
  for (int i = 0; i < 3; ++i) m(i, 3) = v[i];
  return m;
}

// Rodrigues' rotation about the axis through the centre; a zero axis gives the identity.
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis,
                                    const AcGePoint3d& center) {
  AcGeMatrix3d m;
  if (axis.isZeroLength()) return m;
  AcGeVector3d u = axis.normal();
  double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  m(0, 0) = t * u.x * u.x + c;
  m(0, 1) = t * u.x * u.y - s * u.z;
  m(0, 2) = t * u.x * u.z + s * u.y;
  m(1, 0) = t * u.x * u.y + s * u.z;
  m(1, 1) = t * u.y * u.y + c;
  m(1, 2) = t * u.y * u.z - s * u.x;
  m(2, 0) = t * u.x * u.z - s * u.y;
  m(2, 1) = t * u.y * u.z + s * u.x;
  m(2, 2) = t * u.z * u.z + c;
  AcGeVector3d c0 = center - AcGePoint3d::kOrigin;
  AcGeVector3d moved = c0;
  // Column 3 is still zero here, so this applies the bare rotation to the centre.
  moved.transformBy(m);
  // The offset c - R*c keeps the centre fixed: a quarter turn about Z through (1, 0, 0) moves it
  // to (0, 1, 0), so the offset is (1, -1, 0).
  for (int i = 0; i < 3; ++i) m(i, 3) = c0[i] - moved[i];
  return m;
}

AcGeMatrix3d AcGeMatrix3d::scaling(double scale, const AcGePoint3d& center) {
  AcGeMatrix3d m;
  for (int i = 0; i < 3; ++i) {
    m(i, i) = scale;
    // Keeps the centre in place: scale 2 about x = 10 gives offset -10, and 2 * 10 - 10 = 10.
    m(i, 3) = center[i] * (1.0 - scale);
  }
  return m;
}

// Reflection in the vertical plane through the line p1-p2 of the XY plane; coincident points
// give the identity.
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  AcGeMatrix3d m;
  AcGeVector2d d = AcGeVector2d(p2.x - p1.x, p2.y - p1.y);
  if (d.isZeroLength()) return m;
  d = d.normal();
  // The reflection of a direction v is 2(v.d)d - v.
  m(0, 0) = 2.0 * d.x * d.x - 1.0;
  m(0, 1) = 2.0 * d.x * d.y;
  m(1, 0) = 2.0 * d.x * d.y;
  m(1, 1) = 2.0 * d.y * d.y - 1.0;
  AcGeVector3d base(p1.x, p1.y, 0.0);
  AcGeVector3d moved = base;
  moved.transformBy(m);
  // Brings the line back onto itself. For the line y = 5 the base (0, 5) reflects to (0, -5), so
  // the offset in y is 10.
  m(0, 3) = base.x - moved.x;
  m(1, 3) = base.y - moved.y;
  return m;
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis,
                                           const AcGeVector3d& zAxis) {
  *this = AcGeMatrix3d();
  // With the axes as columns, the matrix takes local coordinates to world ones.
  for (int i = 0; i < 3; ++i) {
    entry[i][0] = xAxis[i];
    entry[i][1] = yAxis[i];
    entry[i][2] = zAxis[i];
    entry[i][3] = origin[i];
  }
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
  trlvhost::PlaneAxes axes;
  AcGeMatrix3d m;
  if (!trlvhost::arbitraryAxes(normal, axes)) return m;
  return m.setCoordSystem(AcGePoint3d::kOrigin, axes.xAxis, axes.yAxis, axes.zAxis);
}

// The axes are orthonormal, so the inverse is the transpose.
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
  AcGeMatrix3d toWorld = planeToWorld(normal);
  AcGeMatrix3d m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m(i, j) = toWorld(j, i);
  return m;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  AcGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += entry[i][k] * m.entry[k][j];
      // Sums go into a separate matrix, so preMultBy and postMultBy can read *this as an operand
      // and then overwrite it.
      r.entry[i][j] = sum;
    }
  return r;
}

// The left matrix acts after the transform already held; postMultBy makes its argument act before
// it.
AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) {
  *this = left * *this;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) {
  *this = *this * right;
  return *this;
}

// Gauss-Jordan elimination with partial pivoting.
AcGeMatrix3d AcGeMatrix3d::inverse() const {
  // A singular matrix yields the identity, so a caller that must tell the cases apart has to test
  // isSingular() itself.
  if (isSingular()) return AcGeMatrix3d();
  AcGeMatrix3d a = *this;
  AcGeMatrix3d inv;
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // Taking the largest remaining entry avoids dividing by a zero on the diagonal and limits
    // round-off.
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a(r, col)) > std::fabs(a(pivot, col))) pivot = r;
    std::swap(a.entry[col], a.entry[pivot]);
    std::swap(inv.entry[col], inv.entry[pivot]);
    // Copied because the loop overwrites a(col, col) with 1 while later entries still need the old
    // pivot.
    double p = a(col, col);
    for (int j = 0; j < 4; ++j) {
      a(col, j) /= p;
      inv(col, j) /= p;
    }
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      // Copied for the same reason: the step j == col clears a(r, col).
      double f = a(r, col);
      for (int j = 0; j < 4; ++j) {
        a(r, j) -= f * a(col, j);
        inv(r, j) -= f * inv(col, j);
      }
    }
  }
  return inv;
}

AcGeMatrix3d& AcGeMatrix3d::invert() {
  *this = inverse();
  return *this;
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const {
  return std::fabs(det()) <= tol.equalVector();
}

// Laplace expansion along the first row over 3x3 minors.
double AcGeMatrix3d::det() const {
  auto minor3 = [this](int skipCol) {
    int c[3], n = 0;
    for (int j = 0; j < 4; ++j)
      if (j != skipCol) c[n++] = j;
    const auto& e = entry;
    return e[1][c[0]] * (e[2][c[1]] * e[3][c[2]] - e[2][c[2]] * e[3][c[1]]) -
           e[1][c[1]] * (e[2][c[0]] * e[3][c[2]] - e[2][c[2]] * e[3][c[0]]) +
           e[1][c[2]] * (e[2][c[0]] * e[3][c[1]] - e[2][c[1]] * e[3][c[0]]);
  };
  double d = 0.0;
  for (int j = 0; j < 4; ++j) d += (j % 2 == 0 ? 1.0 : -1.0) * entry[0][j] * minor3(j);
  return d;
}

double AcGeMatrix3d::scale() const {
  // Measures only the image of the X axis, so factors 2, 3, 4 along X, Y, Z give 2.
  return AcGeVector3d(entry[0][0], entry[1][0], entry[2][0]).length();
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::fabs(entry[i][j] - m.entry[i][j]) > tol.equalVector()) return false;
  return true;
}

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  AcGePoint3d r;
  // The bottom row is not read and no division by w takes place.
  for (int i = 0; i < 3; ++i) r[i] = m(i, 0) * p.x + m(i, 1) * p.y + m(i, 2) * p.z + m(i, 3);
  return r;
}
