// Matrix4: building, multiplying, applying and inverting 4x4 matrices.
#include "core/geometry/matrix4.h"

#include <cmath>

#include "core/geometry/tolerance.h"

namespace trlv {

void identityMatrix(Matrix4& m) {
  // Element (i, i) is at 4i + i = 5i, so the multiples of 5 (0, 5, 10, 15) are the diagonal.
  for (int i = 0; i < 16; ++i) m[i] = i % 5 == 0 ? 1.0 : 0.0;
}

void translationMatrix(Matrix4& m, const Point3& v) {
  identityMatrix(m);
  m[3] = v.x;
  m[7] = v.y;
  m[11] = v.z;
}

void scalingMatrix(Matrix4& m, const Point3& s) {
  identityMatrix(m);
  m[0] = s.x;
  m[5] = s.y;
  m[10] = s.z;
}

// Angle in radians; a quarter turn (pi / 2) takes (1, 0, 0) to (0, 1, 0), within rounding.
void rotationMatrixZ(Matrix4& m, double angle) {
  identityMatrix(m);
  m[0] = std::cos(angle);
  m[1] = -std::sin(angle);
  m[4] = std::sin(angle);
  m[5] = std::cos(angle);
}

void multiplyMatrix(const Matrix4& a, const Matrix4& b, Matrix4& out) {
  // Gathered apart from out: each element reads a row of a and a column of b, which writing
  // straight into out would spoil when it is one of them.
  Matrix4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += a[4 * i + k] * b[4 * k + j];
      r[4 * i + j] = sum;
    }
  out = r;
}

void applyMatrix(const Matrix4& m, const Point3& p, bool withTranslation, Point3& out) {
  // 0 leaves elements 3, 7 and 11 out of the sums, so that a direction turns and scales without
  // being moved.
  double t = withTranslation ? 1.0 : 0.0;
  Point3 r{m[0] * p.x + m[1] * p.y + m[2] * p.z + t * m[3],
           m[4] * p.x + m[5] * p.y + m[6] * p.z + t * m[7],
           m[8] * p.x + m[9] * p.y + m[10] * p.z + t * m[11]};
  out = r;
}

const Matrix4& transformPoint(const Matrix4& m, const Point3& p, Point3& out) {
  applyMatrix(m, p, true, out);
  return m;
}

void scalePoint(const Point3& s, const Point3& p, Point3& out) {
  Matrix4 m;
  scalingMatrix(m, s);
  transformPoint(m, p, out);
}

namespace {
// The cofactor of element (row, col): the signed determinant of the 3x3 minor.
double cofactor(const Matrix4& m, int row, int col) {
  // The rows and columns left once row and col are struck out, in rising order: row 1 leaves r =
  // {0, 2, 3}.
  int r[3], c[3];
  for (int i = 0, n = 0; i < 4; ++i)
    if (i != row) r[n++] = i;
  for (int j = 0, n = 0; j < 4; ++j)
    if (j != col) c[n++] = j;
  auto at = [&m](int i, int j) { return m[4 * i + j]; };
  double minor = at(r[0], c[0]) * (at(r[1], c[1]) * at(r[2], c[2]) - at(r[1], c[2]) * at(r[2], c[1])) -
                 at(r[0], c[1]) * (at(r[1], c[0]) * at(r[2], c[2]) - at(r[1], c[2]) * at(r[2], c[0])) +
                 at(r[0], c[2]) * (at(r[1], c[0]) * at(r[2], c[1]) - at(r[1], c[1]) * at(r[2], c[0]));
  return (row + col) % 2 == 0 ? minor : -minor;
}
}  // namespace

bool invertMatrix(const Matrix4& m, Matrix4& out) {
  double det = 0.0;
  // Expansion along row 0: its elements times their own cofactors.
  for (int j = 0; j < 4; ++j) det += m[j] * cofactor(m, 0, j);
  // The bound is absolute: a uniform scaling by 0.01 has the determinant 1e-6, and that is what
  // EPS is held against.
  if (std::fabs(det) < EPS) return false;
  Matrix4 r;
  // Row and column are swapped in the cofactor call, since the inverse is the transposed cofactor
  // matrix over the determinant.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r[4 * i + j] = cofactor(m, j, i) / det;
  out = r;
  return true;
}

bool matrixFromAxes(const Point3& origin, const Point3& xAxis, const Point3& yAxis, Matrix4& m) {
  double lx = std::sqrt(xAxis.x * xAxis.x + xAxis.y * xAxis.y + xAxis.z * xAxis.z);
  double ly = std::sqrt(yAxis.x * yAxis.x + yAxis.y * yAxis.y + yAxis.z * yAxis.z);
  if (lx < EPS || ly < EPS) return false;
  Point3 x{xAxis.x / lx, xAxis.y / lx, xAxis.z / lx};
  Point3 y{yAxis.x / ly, yAxis.y / ly, yAxis.z / ly};
  // x cross y, right-handed: (1, 0, 0) and (0, 1, 0) give (0, 0, 1). It is of unit length only
  // when the two axes are perpendicular.
  Point3 z{x.y * y.z - x.z * y.y, x.z * y.x - x.x * y.z, x.x * y.y - x.y * y.x};
  m = Matrix4{{x.x, x.y, x.z, -origin.x, y.x, y.y, y.z, -origin.y, z.x, z.y, z.z, -origin.z,
               0.0, 0.0, 0.0, 1.0}};
  return true;
}

}  // namespace trlv
