// The ellipse's own geometry: the parameter of an angle, points, lengths, the point on the
// curve, and the shapes it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "entity_samples.h"
#include "entity_test_support.h"
#include "testing/test_tolerances.h"

namespace enttest {
namespace {

// Checks an ellipse built from centre, normal, major axis and ratio, optionally cut to an arc,
// through its own calls. Angles and parameters are kept apart: the constructor takes angles, while
// the point, length and end calls work in parameters. Most cases build their shapes directly and
// need no database. The last one files an ellipse to a group list, spoils a group and reads it
// back, so it uses the EntityTest fixture.
constexpr double kTol = trlvhost::test::kEntityRoundOff;
constexpr double kPi = std::numbers::pi;

// Semi-axes 2 along x and 1 along y about the origin.
AcDbEllipse wholeEllipse() { return AcDbEllipse({0, 0, 0}, AcGeVector3d::kZAxis, {2, 0, 0}, 0.5); }

// The parameter t gives the point (2 cos t, sin t), which lies in direction t only on the axes. At
// 45 degrees, for example, t is atan(2), about 1.107, not 0.785.
TEST(Ellipse, TheParameterOfAnAngleIsThatOfThePointInItsDirection) {
  const AcDbEllipse ellipse = wholeEllipse();
  for (double angle : {0.0, 0.3, kPi / 2, 2.0, kPi, 4.0, 1.5 * kPi, 6.0}) {
    SCOPED_TRACE(angle);
    const double param = ellipse.paramAtAngle(angle);
    AcGePoint3d p;
    ASSERT_EQ(ellipse.getPointAtParam(param, p), Acad::eOk);
    // atan2 answers between -pi and pi while the angles run up to 6.0, so the difference is folded
    // by whole turns. For 4.0 atan2 gives about -2.283; the difference of -6.283 folds to 0.
    EXPECT_NEAR(std::remainder(std::atan2(p.y, p.x) - angle, 2 * kPi), 0.0, kTol);
    // No folding here: for these inputs the angle must come back in the range from 0 to a full
    // turn.
    EXPECT_NEAR(ellipse.angleAtParam(param), angle, kTol);
  }
}

TEST(Ellipse, AnArcGivenByAnglesRunsBetweenThePointsInThoseDirections) {
  // From 45 degrees to 135: through the top of the ellipse, not the long way round.
  const AcDbEllipse arc({0, 0, 0}, AcGeVector3d::kZAxis, {2, 0, 0}, 0.5, kPi / 4, 3 * kPi / 4);
  AcGePoint3d start, end;
  ASSERT_EQ(arc.getStartPoint(start), Acad::eOk);
  ASSERT_EQ(arc.getEndPoint(end), Acad::eOk);
  // Putting y = x into the equation gives 5x^2/4 = 1, so x is 2/sqrt(5), about 0.894.
  const double r = 2.0 / std::sqrt(5.0);  // where y = x meets x^2/4 + y^2 = 1
  EXPECT_NEAR(start.x, r, kTol);
  EXPECT_NEAR(start.y, r, kTol);
  EXPECT_NEAR(end.x, -r, kTol);
  EXPECT_NEAR(end.y, r, kTol);
  EXPECT_FALSE(arc.isClosed());
  EXPECT_TRUE(wholeEllipse().isClosed());
  AcGePoint3d below;
  // The arc's parameters run from about 1.107 to 2.034, so 4.712 is outside and must be refused,
  // not extrapolated.
  EXPECT_EQ(arc.getPointAtParam(1.5 * kPi, below), Acad::eInvalidInput);
}

TEST(Ellipse, LengthsFollowTheCurve) {
  struct Case {
    const char* name;
    AcDbEllipse ellipse;
    double length;
  };
  // Ramanujan's second formula is exact to 1e-5 relative for this ratio.
  const double h = std::pow((2.0 - 1.0) / (2.0 + 1.0), 2);
  // With h = 1/9 this comes to about 9.688.
  const double whole = kPi * 3.0 * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
  // The circle sits off the origin with its major axis along y, so its length must depend on
  // neither. Parameters 0 to pi cover exactly half an ellipse by symmetry.
  const Case cases[] = {
      {"a circle", AcDbEllipse({5, 5, 0}, AcGeVector3d::kZAxis, {0, 3, 0}, 1.0), 6 * kPi},
      {"a whole ellipse", wholeEllipse(), whole},
      {"half of it", AcDbEllipse({0, 0, 0}, AcGeVector3d::kZAxis, {2, 0, 0}, 0.5, 0.0, kPi), whole / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double end = 0.0, length = 0.0;
    ASSERT_EQ(c.ellipse.getEndParam(end), Acad::eOk);
    // The distance is measured from the start of the curve, so at the end parameter it is the full
    // length.
    ASSERT_EQ(c.ellipse.getDistAtParam(end, length), Acad::eOk);
    EXPECT_NEAR(length, c.length, 1e-5 * c.length);
  }
}

TEST(Ellipse, APointOnTheCurveHasItsParameterAndOneBesideItHasNone) {
  const AcDbEllipse arc({0, 0, 0}, AcGeVector3d::kZAxis, {2, 0, 0}, 0.5, 0.0, kPi);
  double param = 0.0;
  ASSERT_EQ(arc.getParamAtPoint({0, 1, 0}, param), Acad::eOk);
  EXPECT_NEAR(param, kPi / 2, kTol);
  // The point is 0.1 above the top of the curve and must not be pulled onto it.
  EXPECT_EQ(arc.getParamAtPoint({0, 1.1, 0}, param), Acad::eInvalidInput);
  EXPECT_EQ(arc.getParamAtPoint({0, -1, 0}, param), Acad::eInvalidInput) << "on the ellipse, off the arc";
}

TEST(Ellipse, ShapesThatAreNoEllipseAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    AcGeVector3d normal;
    AcGeVector3d major;
    double ratio;
  };
  // Each row breaks a single condition and leaves the other arguments valid, so a refusal can only
  // come from the named one.
  const Case cases[] = {
      {"a zero major axis", AcGeVector3d::kZAxis, {0, 0, 0}, 0.5},
      {"a major axis off the plane", AcGeVector3d::kZAxis, {1, 0, 1}, 0.5},
      {"a ratio of 0", AcGeVector3d::kZAxis, {1, 0, 0}, 0.0},
      {"a ratio above 1", AcGeVector3d::kZAxis, {1, 0, 0}, 1.5},
      {"a zero normal", {0, 0, 0}, {1, 0, 0}, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbEllipse ellipse = wholeEllipse();
    // The centre passed in is valid and differs from the origin, so a set() that stored it before
    // checking the rest would show in center().
    EXPECT_EQ(ellipse.set({9, 9, 9}, c.normal, c.major, c.ratio), Acad::eInvalidInput);
    EXPECT_EQ(ellipse.center(), AcGePoint3d(0, 0, 0));
    EXPECT_DOUBLE_EQ(ellipse.radiusRatio(), 0.5);
  }
}

class EllipseFiling : public EntityTest {};

TEST_F(EllipseFiling, AFileWithABadRatioIsRefusedAndTheEllipseKept) {
  std::unique_ptr<AcDbEntity> ellipse = make([] { return new AcDbEllipse(wholeEllipse()); });
  ResbufPtr groups = groupsOf(*ellipse, &db);
  findGroup(groups.get(), 40)->resval.rreal = 2.0;
  AcDbEllipse copy = wholeEllipse();
  // The copy gets a ratio of its own, 0.25, unlike the 2.0 in the list and the 0.5 of the sample,
  // so the last check can tell which one it holds.
  copy.set({1, 1, 0}, AcGeVector3d::kZAxis, {3, 0, 0}, 0.25);
  EXPECT_EQ(readGroups(copy, groups.get(), &db), Acad::eInvalidInput);
  EXPECT_DOUBLE_EQ(copy.radiusRatio(), 0.25);
}

}  // namespace
}  // namespace enttest
