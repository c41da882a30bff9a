// Typed points, numbers and angles as the platform reads them.
#include <gtest/gtest.h>

#include <cmath>

#include "ed/input_parse.h"

namespace {

using trlvhost::parsePoint;
using trlvhost::PointContext;

constexpr double kTol = 1e-12;  // parsing adds no error beyond the last bit of a double
constexpr double kPi = 3.14159265358979323846;

// The expected point is read only for valid cases, so the refused ones leave it empty.
struct PointCase {
  const char* name;
  const char* typed;
  bool valid;
  AcGePoint3d expected;
};

TEST(ParsePoint, ReadsAbsoluteRelativeAndPolarForms) {
  PointContext context;
  // The last point's z of 5 and the elevation of 2 differ, so the result shows where z came from:
  // "1,2" gives z 2 and "@1,2" gives z 5. In "@1,2,3" the 3 is added to the last z, which makes 8.
  context.lastPoint = AcGePoint3d(10, 20, 5);
  context.elevation = 2;
  const PointCase cases[] = {
      {"2D point takes the elevation", "1,2", true, {1, 2, 2}},
      {"3D point", "1,2,3", true, {1, 2, 3}},
      {"blanks around the numbers", " 1.5 , -2 ", true, {1.5, -2, 2}},
      {"exponents", "1e2,2E-1", true, {100, 0.2, 2}},
      {"relative 2D keeps the last z", "@1,2", true, {11, 22, 5}},
      {"relative 3D", "@1,2,3", true, {11, 22, 8}},
      {"polar relative", "@10<90", true, {10, 30, 5}},
      {"polar from the origin", "10<0", true, {10, 0, 2}},
      {"at sign alone is the last point", "@", true, {10, 20, 5}},
      {"one coordinate", "5", false, {}},
      {"four coordinates", "1,2,3,4", false, {}},
      {"letters", "a,b", false, {}},
      {"empty coordinate", "1,,2", false, {}},
      {"decimal comma is not a number", "1;5,2", false, {}},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = parsePoint(c.typed, context);
    // This must stop the test on a mismatch, because p is dereferenced below.
    ASSERT_EQ(p.has_value(), c.valid);
    if (!c.valid) continue;
    EXPECT_NEAR(p->x, c.expected.x, kTol);
    EXPECT_NEAR(p->y, c.expected.y, kTol);
    EXPECT_NEAR(p->z, c.expected.z, kTol);
  }
}

TEST(ParsePoint, PolarAnglesFollowAngbaseAndAngdir) {
  PointContext context;
  // The typed angle is turned by the base and runs against the usual direction: pi/2 - pi/2 = 0,
  // so a distance of 2 lands at (2,0).
  context.angBase = kPi / 2;
  context.clockwise = true;
  // 90 degrees clockwise from north is east.
  const auto p = parsePoint("@2<90", context);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 2, kTol);
  EXPECT_NEAR(p->y, 0, kTol);
}

// The whole text must be a number: "12a" is refused rather than read as 12, and "1.0" is no
// integer. A comma is not a decimal sign, and "inf" is refused although strtod would take it, so a
// parsed real is finite.
TEST(ParseNumbers, IntegersAndRealsInTheCLocale) {
  EXPECT_EQ(trlvhost::parseInteger("-12"), -12);
  EXPECT_FALSE(trlvhost::parseInteger("1.0"));
  EXPECT_FALSE(trlvhost::parseInteger("12a"));
  EXPECT_DOUBLE_EQ(*trlvhost::parseReal(".5"), 0.5);
  EXPECT_DOUBLE_EQ(*trlvhost::parseReal("+3"), 3.0);
  EXPECT_FALSE(trlvhost::parseReal("1,5"));
  EXPECT_FALSE(trlvhost::parseReal("inf"));
  EXPECT_FALSE(trlvhost::parseReal(""));
}

}  // namespace
