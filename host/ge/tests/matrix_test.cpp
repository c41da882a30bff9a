// Matrices: the elementary transforms, coordinate systems, plane matrices and the inverse.
#include <gtest/gtest.h>

#include <numbers>

#include "testing/test_tolerances.h"
#include "geapi.h"

using trlvhost::test::kRoundOff;
// Checks 4x4 transforms as they act on points, written m * p, with the axes in the first three
// columns and the translation in the fourth. In a product the right-hand factor acts first, and
// several tests depend on that order. Results are compared exactly where simple numbers allow it,
// and mostly through roundOff() or kRoundOff where trigonometry, normalization or an inverse comes
// in.
constexpr double kPi = std::numbers::pi;

namespace {
// Points and vectors are compared by separate limits, so both are set; with one left out, that
// kind would be compared at its default.
AcGeTol roundOff() {
  AcGeTol tol;
  tol.setEqualPoint(kRoundOff);
  tol.setEqualVector(kRoundOff);
  return tol;
}
}  // namespace

TEST(GeMatrix3d, TranslationSitsInTheFourthColumn) {
  AcGeMatrix3d m = AcGeMatrix3d::translation({1, 2, 3});
  EXPECT_EQ(m(0, 3), 1);
  EXPECT_EQ(m(1, 3), 2);
  EXPECT_EQ(m(2, 3), 3);
  EXPECT_EQ(m * AcGePoint3d(1, 1, 1), AcGePoint3d(2, 3, 4));
  AcGeVector3d v(1, 1, 1);
  EXPECT_EQ(v.transformBy(m), AcGeVector3d(1, 1, 1));  // directions do not move
}

TEST(GeMatrix3d, ElementaryTransformsMapKnownPoints) {
  struct Case {
    const char* name;
    AcGeMatrix3d m;
    AcGePoint3d in, out;
  } cases[] = {
      {"rotation about z at a centre", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, {1, 1, 0}),
       {2, 1, 5}, {1, 2, 5}},
      {"rotation about x", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kXAxis), {0, 1, 0}, {0, 0, 1}},
      {"scaling about a centre", AcGeMatrix3d::scaling(2, {1, 1, 1}), {2, 1, 1}, {3, 1, 1}},
      {"mirror in the line y = x", AcGeMatrix3d::mirroring({0, 0, 0}, {1, 1, 0}), {1, 0, 7}, {0, 1, 7}},
      {"mirror in the line y = 1", AcGeMatrix3d::mirroring({0, 1, 0}, {5, 1, 0}), {2, 3, 0}, {2, -1, 0}},
      {"mirror of coincident points is identity", AcGeMatrix3d::mirroring({1, 1, 0}, {1, 1, 0}), {2, 3, 4},
       {2, 3, 4}},
  };
  // In the first case (2, 1) lies (1, 0) from the centre (1, 1); a quarter turn makes that (0, 1),
  // hence (1, 2), with z kept. In the scaling case the distance 1 from the centre doubles, so x
  // goes from 2 to 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE((c.m * c.in).isEqualTo(c.out, roundOff()));
  }
}

TEST(GeMatrix3d, SetCoordSystemPutsAxesAndOriginInColumns) {
  AcGeMatrix3d m;
  // The local x axis points along world y, so (1, 0, 0) lands at the origin plus (0, 1, 0), which
  // is (10, 21, 30).
  m.setCoordSystem({10, 20, 30}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  EXPECT_EQ(m * AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, 30));
  EXPECT_EQ(m * AcGePoint3d(1, 0, 0), AcGePoint3d(10, 21, 30));
  EXPECT_EQ(m * AcGePoint3d(0, 1, 0), AcGePoint3d(9, 20, 30));
}

TEST(GeMatrix3d, PlaneMatricesFollowTheArbitraryAxisRule) {
  // The rule crosses world y with the normal when its x and y are both below 1/64 in size,
  // otherwise world z. 0.01 is below 0.015625, so the third case still uses world y; for -z, y
  // cross (0, 0, -1) gives (-1, 0, 0).
  struct Case {
    const char* name;
    AcGeVector3d normal;
    AcGeVector3d xAxis;
  } cases[] = {
      {"world z keeps the world axes", {0, 0, 1}, {1, 0, 0}},
      {"minus z mirrors x", {0, 0, -1}, {-1, 0, 0}},
      {"near z uses world y", {0.01, 0, 1}, AcGeVector3d(0, 1, 0).crossProduct({0.01, 0, 1}).normal()},
      {"world x uses world z", {1, 0, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(c.normal);
    AcGeVector3d x(1, 0, 0);
    EXPECT_TRUE(x.transformBy(toWorld).isEqualTo(c.xAxis, roundOff()));
    AcGeVector3d z(0, 0, 1);
    // The normals need not have unit length, as (0.01, 0, 1) shows, so the expected axis is
    // normalized first.
    EXPECT_TRUE(z.transformBy(toWorld).isEqualTo(c.normal.normal(), roundOff()));
    AcGeMatrix3d product = AcGeMatrix3d::worldToPlane(c.normal) * toWorld;
    EXPECT_TRUE(product.isEqualTo(AcGeMatrix3d::kIdentity, roundOff()));
  }
}

TEST(GeMatrix3d, InverseUndoesAndSingularGivesIdentity) {
  AcGeMatrix3d m = AcGeMatrix3d::translation({3, -2, 7}) *
                   AcGeMatrix3d::rotation(0.7, {1, 2, 3}) * AcGeMatrix3d::scaling(2.5);
  EXPECT_FALSE(m.isSingular());
  EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, roundOff()));
  // Inverting a copy keeps m for the other factor, and the inverse is now tried from the left.
  AcGeMatrix3d copy = m;
  EXPECT_TRUE((copy.invert() * m).isEqualTo(AcGeMatrix3d::kIdentity, roundOff()));

  // Scaling by 0 collapses space to a point. The inverse then comes back as the identity, so
  // callers who must tell the cases apart have to ask isSingular().
  AcGeMatrix3d flat = AcGeMatrix3d::scaling(0);
  EXPECT_TRUE(flat.isSingular());
  EXPECT_EQ(flat.det(), 0.0);
  EXPECT_TRUE(flat.inverse().isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(GeMatrix3d, DeterminantAndScale) {
  // Three axes doubled give 2 * 2 * 2 = 8.
  EXPECT_NEAR(AcGeMatrix3d::scaling(2).det(), 8.0, kRoundOff);
  EXPECT_NEAR(AcGeMatrix3d::mirroring({0, 0, 0}, {1, 0, 0}).det(), -1.0, kRoundOff);
  EXPECT_NEAR((AcGeMatrix3d::rotation(1, {0, 0, 1}) * AcGeMatrix3d::scaling(3)).scale(), 3.0,
              kRoundOff);
}

TEST(GeMatrix3d, PreAndPostMultiplyOrder) {
  AcGeMatrix3d t = AcGeMatrix3d::translation({1, 0, 0});
  AcGeMatrix3d s = AcGeMatrix3d::scaling(2);
  AcGeMatrix3d pre = t;
  pre.preMultBy(s);  // scale after translating
  AcGeMatrix3d post = t;
  post.postMultBy(s);  // scale before translating
  // pre moves 1 to 2 and doubles it to 4; post doubles 1 to 2 and moves it to 3.
  EXPECT_EQ(pre * AcGePoint3d(1, 0, 0), AcGePoint3d(4, 0, 0));
  EXPECT_EQ(post * AcGePoint3d(1, 0, 0), AcGePoint3d(3, 0, 0));
}
