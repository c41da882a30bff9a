// Circular arcs: points by angle and arcs through three points.
#include <gtest/gtest.h>

#include <numbers>

#include "geapi.h"
#include "testing/test_tolerances.h"

using trlvhost::test::kRoundOff;

// Checks arcs given by centre, normal, reference axis, radius and angles, and arcs fitted through
// three points. Angles run counter-clockwise about the normal from the reference axis, so each
// expected point follows by hand from the centre, radius and angle. Points are compared at the
// default tolerance, radii and sweeps at kRoundOff.
constexpr double kPi = std::numbers::pi;

TEST(GeCircArc3d, PointsByAngleInTheArcPlane) {
  AcGeCircArc3d arc({1, 1, 0}, {0, 0, 1}, {1, 0, 0}, 2, 0, kPi / 2);
  EXPECT_TRUE(arc.startPoint().isEqualTo({3, 1, 0}));
  EXPECT_TRUE(arc.endPoint().isEqualTo({1, 3, 0}));
  // With the normal along -z, a quarter turn from x ends at -y instead of y.
  AcGeCircArc3d flipped({0, 0, 0}, {0, 0, -1}, {1, 0, 0}, 1, 0, kPi / 2);
  EXPECT_TRUE(flipped.endPoint().isEqualTo({0, -1, 0}));
  AcGeCircArc3d circle({0, 0, 0}, {0, 0, 1}, 1);
  EXPECT_EQ(circle.endAng(), 2 * kPi);
  EXPECT_TRUE(circle.isValid());
}

TEST(GeCircArc3d, SamplePointsDivideTheArcEquallyWithBothEnds) {
  AcGeCircArc3d arc({0, 0, 5}, {0, 0, 1}, {0, 1, 0}, 2, 0, kPi);
  std::vector<AcGePoint3d> points;
  arc.getSamplePoints(5, points);
  ASSERT_EQ(points.size(), 5u);
  // The half turn starts at y and has four steps of pi/4; at radius 2 the diagonal points have
  // coordinates 2 * sqrt(2) / 2 = sqrt(2).
  const AcGePoint3d expected[] = {{0, 2, 5}, {-std::sqrt(2.0), std::sqrt(2.0), 5}, {-2, 0, 5},
                                  {-std::sqrt(2.0), -std::sqrt(2.0), 5}, {0, -2, 5}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(points[i].isEqualTo(expected[i]));
  }
  // The vector still holds five points here, so the call must clear it and not just add nothing.
  arc.getSamplePoints(1, points);
  EXPECT_TRUE(points.empty());
}

TEST(GeCircArc3d, ThroughThreePointsInEitherTurn) {
  struct Case {
    const char* name;
    AcGePoint3d start, mid, end;
    AcGeVector3d normal;
    double sweep;
  } cases[] = {
      {"counter-clockwise half", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, kPi},
      {"clockwise half", {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}, kPi},
      {"three quarters", {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 3 * kPi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGeCircArc3d arc(c.start, c.mid, c.end);
    ASSERT_TRUE(arc.isValid());
    EXPECT_TRUE(arc.center().isEqualTo({0, 0, 0}));
    EXPECT_NEAR(arc.radius(), 1, kRoundOff);
    // The middle point decides the turn: the same ends through (0, -1, 0) instead of (0, 1, 0)
    // flip the normal, while the sweep stays positive.
    EXPECT_TRUE(arc.normal().isEqualTo(c.normal));
    EXPECT_NEAR(arc.endAng() - arc.startAng(), c.sweep, kRoundOff);
    EXPECT_TRUE(arc.startPoint().isEqualTo(c.start));
    EXPECT_TRUE(arc.endPoint().isEqualTo(c.end));
  }
}

TEST(GeCircArc3d, CollinearPointsGiveNoArc) {
  EXPECT_FALSE(AcGeCircArc3d({0, 0, 0}, {1, 1, 0}, {2, 2, 0}).isValid());
}
