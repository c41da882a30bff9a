// Matrix4: sixteen reals, row-major (element (i, j) is 4i + j), translation in elements 3, 7
// and 11, last row 0 0 0 1. A point p is transformed as M x (x, y, z, 1), rows 0 to 2.
//
// Tolerance rule: invertMatrix and matrixFromAxes fail when a determinant or an axis length is
// below EPS.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

struct Matrix4 {
  double e[16];
  double& operator[](int i) { return e[i]; }
  double operator[](int i) const { return e[i]; }
};

void identityMatrix(Matrix4& m);
// Identity with v in elements 3, 7, 11.
void translationMatrix(Matrix4& m, const Point3& v);
// Identity with s.x, s.y, s.z in elements 0, 5, 10.
void scalingMatrix(Matrix4& m, const Point3& s);
// Counter-clockwise rotation about z: cos in 0 and 5, -sin in 1, sin in 4.
void rotationMatrixZ(Matrix4& m, double angle);
// out = a x b; out may be a or b.
void multiplyMatrix(const Matrix4& a, const Matrix4& b, Matrix4& out);
// out = m x (p, 1), rows 0 to 2; returns m.
const Matrix4& transformPoint(const Matrix4& m, const Point3& p, Point3& out);
// The upper-left 3x3 of m times p, plus the translation when withTranslation is set.
void applyMatrix(const Matrix4& m, const Point3& p, bool withTranslation, Point3& out);
// transformPoint with scalingMatrix(s).
void scalePoint(const Point3& s, const Point3& p, Point3& out);
// The inverse by cofactors; false (out unusable) when |det| < EPS. out may be m.
bool invertMatrix(const Matrix4& m, Matrix4& out);
// Rows 0 and 1 the unit x and y axes, row 2 their cross product, translation -origin (the
// origin itself negated, not rotated: M x p = R p - origin); invertMatrix of it goes back.
// False when an axis is shorter than EPS.
bool matrixFromAxes(const Point3& origin, const Point3& xAxis, const Point3& yAxis, Matrix4& m);

}  // namespace trlv
