// Angles: sweeps at 0 and 2pi, sweeps at the tolerance, and directions.
#include <gtest/gtest.h>

#include "core/geometry/angles.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

// Checks angle routines against values worked out by hand: sweeps, angles between directions,
// vector angles and tolerance comparisons. Expected angles run counter-clockwise from 0 up to 2pi,
// and a full turn survives as a sweep from 0 to 2pi but not from 2pi to 0. The sweep table sets
// the shared tolerance before calling angleSweep, because its rows just below and at the tolerance
// depend on it.
class Angles : public GeometryTest {};

TEST_F(Angles, SweepTable) {
  setTolerance(kExactTolerance);
  const double tol = kExactTolerance, full = 2 * piValue;
  struct Case {
    const char* name;
    double a, b, sweep;
  } cases[] = {
      {"across zero", degrees(350), degrees(10), degrees(20)},
      {"same angle", 1.25, 1.25, 0},
      {"zero to full turn is not reduced", 0, full, full},
      {"full turn to zero wraps to nothing", full, 0, 0},
      {"difference just below tol is nothing", 1, 1 + 0.9 * tol, 0},
      {"difference equal to tol is a sweep", 1, 1 + tol, tol},
      {"backwards is the long way", 1, 0.5, full - 0.5},
      {"negative start brought into range", -piValue / 2, 0, piValue / 2},
      {"beyond a full turn brought into range", full + 1, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(angleSweep(c.a, c.b), c.sweep, kRoundOff);
  }
}

// The order of the directions matters: +x to -y is three quarters of a turn, -y to +x one quarter.
// The origins do not, as the last pair shows.
TEST_F(Angles, AngleBetweenDirections) {
  EXPECT_NEAR(angleBetween({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, -1, 0}), 3 * piValue / 2,
              kRoundOff);
  EXPECT_NEAR(angleBetween({0, 0, 0}, {0, -1, 0}, {0, 0, 0}, {1, 0, 0}), piValue / 2, kRoundOff);
  EXPECT_EQ(angleBetween({0, 0, 0}, {1, 1, 0}, {5, 5, 0}, {6, 6, 0}), 0.0);
}

// The results match atan2(first, second) brought into a full turn: atan2(-1, 0) is -pi/2, expected
// here as 3pi/2.
TEST_F(Angles, VectorAngleIsInAFullTurn) {
  EXPECT_NEAR(vectorAngle(-1, 0), 3 * piValue / 2, kRoundOff);
  EXPECT_NEAR(vectorAngle(0, -1), piValue, kRoundOff);
  EXPECT_EQ(vectorAngle(0, 1), 0.0);
}

TEST_F(Angles, SameAngleAndEqualWithinBoundaries) {
  EXPECT_TRUE(sameAngle(0, 2 * piValue));
  EXPECT_TRUE(sameAngle(0.5, 0.5 + kDocTolerance / 2));
  EXPECT_FALSE(sameAngle(0.5, 0.5 + 2 * kDocTolerance));
  // 0.25 is exact in binary, so rounding cannot blur the boundary.
  EXPECT_FALSE(equalWithin(0, 0.25, 0.25));  // strictly below
  EXPECT_TRUE(equalWithin(0, 0.125, 0.25));
}

}  // namespace trlv
