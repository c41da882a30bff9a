// The C-style geometry utilities: polar points, angles, line intersections and object
// coordinates.
#include <gtest/gtest.h>

#include <numbers>

#include "adsgeom.h"
#include "testing/test_tolerances.h"

constexpr double kPi = std::numbers::pi;
using trlvhost::test::kRoundOff;

TEST(AdsGeometry, PolarKeepsTheBaseZ) {
  ads_point base = {1, 1, 7}, out;
  acutPolar(base, kPi / 2, 3, out);
  EXPECT_NEAR(out[0], 1, kRoundOff);
  EXPECT_NEAR(out[1], 4, kRoundOff);
  EXPECT_EQ(out[2], 7);
  acutPolar(base, 0, 1, base);  // result may be the base itself
  EXPECT_EQ(base[0], 2);
}

TEST(AdsGeometry, AngleInPlanAndDistanceInSpace) {
  ads_point a = {0, 0, 0}, b = {0, -1, 5};
  EXPECT_NEAR(acutAngle(a, b), 3 * kPi / 2, kRoundOff);
  EXPECT_EQ(acutAngle(a, a), 0.0);
  ads_point c = {3, 4, 12};
  EXPECT_NEAR(acutDistance(a, c), 13, kRoundOff);
}

TEST(AdsGeometry, IntersOfLinesAndSegments) {
  ads_point a1 = {0, 0, 0}, a2 = {1, 0, 0}, b1 = {5, -1, 0}, b2 = {5, 1, 0}, out;
  EXPECT_EQ(acdbInters(a1, a2, b1, b2, 0, out), RTNORM);
  EXPECT_NEAR(out[0], 5, kRoundOff);
  EXPECT_EQ(acdbInters(a1, a2, b1, b2, 1, out), RTNONE);  // not on the first segment
  ads_point c1 = {0, 1, 0}, c2 = {1, 1, 0};
  EXPECT_EQ(acdbInters(a1, a2, c1, c2, 0, out), RTNONE);  // parallel
  ads_point d1 = {5, -1, 1}, d2 = {5, 1, 1};
  EXPECT_EQ(acdbInters(a1, a2, d1, d2, 0, out), RTNONE);  // skew
  EXPECT_EQ(acdbInters(a1, a1, b1, b2, 0, out), RTNONE);  // no length
}

// Crossings at flat angles and far from the origin, at the default tolerance: the two lines'
// distance decides, not the difference of their computed closest points.
TEST(AdsGeometry, IntersFindsFlatCrossingsAtTheDefaultTolerance) {
  struct Case {
    const char* name;
    ads_point a1, a2, b1, b2;
  } cases[] = {
      {"0.1 degree", {0, 0, 0}, {100, 0, 0}, {10, -0.01, 0}, {90, 0.12962, 0}},
      {"near 1e6", {5757988.8, -345078.8, 0}, {5758002.5, -345077.6, 0},
       {5757990.0, -345078.7, 0}, {5758001.0, -345077.72, 0}},
      {"1.3 degree wall", {676.27, 676.24, 0}, {655.4, 732.06, 0}, {676.17, 676.2, 0},
       {665.98, 704.2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_point out;
    for (int teston : {0, 1}) EXPECT_EQ(acdbInters(c.a1, c.a2, c.b1, c.b2, teston, out), RTNORM);
  }
}

TEST(AdsGeometry, EcsRoundTripAndZeroNormal) {
  ads_point normal = {1, 2, 3}, p = {4, -5, 6}, ecs, back;
  ASSERT_EQ(acdbWcs2Ecs(p, ecs, normal, false), RTNORM);
  ASSERT_EQ(acdbEcs2Wcs(ecs, back, normal, false), RTNORM);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], p[i], kRoundOff);
  ads_point zAxis = {0, 0, 1};
  ASSERT_EQ(acdbWcs2Ecs(p, ecs, zAxis, false), RTNORM);
  EXPECT_EQ(ecs[0], 4);
  ads_point zero = {0, 0, 0};
  EXPECT_EQ(acdbWcs2Ecs(p, ecs, zero, false), RTERROR);
}
