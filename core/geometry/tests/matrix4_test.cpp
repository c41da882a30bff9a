// Matrix4: elements, products, the cofactor inverse and frames from axes.
#include <gtest/gtest.h>

#include "core/geometry/angles.h"
#include "core/geometry/matrix4.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

// Builds matrices and checks them element by element or by where they send a point. The
// translation sits at indices 3, 7 and 11, so elements run row by row and a point multiplies as a
// column on the right. Results come back through output arguments, while invertMatrix and
// matrixFromAxes also answer whether they succeeded.
class Matrices : public GeometryTest {};

TEST_F(Matrices, ElementsOfTheElementaryMatrices) {
  Matrix4 m;
  translationMatrix(m, {1, 2, 3});
  EXPECT_EQ(m[3], 1);
  EXPECT_EQ(m[7], 2);
  EXPECT_EQ(m[11], 3);
  EXPECT_EQ(m[15], 1);
  scalingMatrix(m, {2, 3, 4});
  EXPECT_EQ(m[0], 2);
  EXPECT_EQ(m[5], 3);
  EXPECT_EQ(m[10], 4);
  rotationMatrixZ(m, piValue / 2);
  Point3 out;
  EXPECT_EQ(&transformPoint(m, {1, 0, 7}, out), &m);
  EXPECT_TRUE(near(out, {0, 1, 7}));
}

TEST_F(Matrices, ProductAppliesTheRightFirst) {
  Matrix4 t, r, tr;
  translationMatrix(t, {10, 0, 0});
  rotationMatrixZ(r, piValue / 2);
  // The rotation takes (1, 0, 0) to (0, 1, 0) and the translation then gives (10, 1, 0); the other
  // order would give (0, 11, 0).
  multiplyMatrix(t, r, tr);
  Point3 out;
  transformPoint(tr, {1, 0, 0}, out);
  EXPECT_TRUE(near(out, {10, 1, 0}));
  multiplyMatrix(t, r, t);  // the output may be an input
  transformPoint(t, {1, 0, 0}, out);
  EXPECT_TRUE(near(out, {10, 1, 0}));
  // With false the translation is left out, so only the quarter turn acts.
  applyMatrix(tr, {1, 0, 0}, false, out);
  EXPECT_TRUE(near(out, {0, 1, 0}));
  scalePoint({2, 3, 4}, {1, 1, 1}, out);
  EXPECT_TRUE(near(out, {2, 3, 4}));
}

TEST_F(Matrices, InverseOfAScalingByZeroFails) {
  Matrix4 m, inv;
  // The zero in y makes the determinant 1 * 0 * 1 = 0.
  scalingMatrix(m, {1, 0, 1});
  EXPECT_FALSE(invertMatrix(m, inv));
  scalingMatrix(m, {2, 4, 8});
  ASSERT_TRUE(invertMatrix(m, inv));
  EXPECT_DOUBLE_EQ(inv[5], 0.25);
}

TEST_F(Matrices, FrameFromAxesAndItsInverseGiveThePointBack) {
  Matrix4 m, inv;
  ASSERT_TRUE(matrixFromAxes({5, 6, 7}, {1, 1, 0}, {-1, 1, 0}, m));
  // The translation is the origin negated, not rotated.
  EXPECT_EQ(m[3], -5);
  EXPECT_EQ(m[7], -6);
  EXPECT_EQ(m[11], -7);
  ASSERT_TRUE(invertMatrix(m, inv));
  for (Point3 p : {Point3{0, 0, 0}, Point3{1, 2, 3}, Point3{-40, 17, 0.5}}) {
    Point3 local, back;
    transformPoint(m, p, local);
    transformPoint(inv, local, back);
    EXPECT_TRUE(near(back, p));
  }
  // An axis of no length, or of EPS / 2 below, fixes no direction, so no frame is made.
  EXPECT_FALSE(matrixFromAxes({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, m));
  EXPECT_FALSE(matrixFromAxes({0, 0, 0}, {1, 0, 0}, {0, EPS / 2, 0}, m));
}

}  // namespace trlv
