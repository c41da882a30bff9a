// Distances and angles as text and back: the unit formats, DIMZIN and precision.
#include <gtest/gtest.h>

#include <numbers>

#include "ads/units.h"
#include "adsapi.h"
#include "docapi.h"
#include "testing/test_tolerances.h"

namespace {

// Runs tables of named cases through the formatting and parsing functions, partly through the C
// entry points and partly through trlvhost::formatDistance and formatAngle. Distances are in
// drawing units, where one foot is 12, and angles are in radians. Other tests check what the
// output arguments hold after a failure, and the last one formats a value in each linear unit and
// parses it back.
constexpr double kPi = std::numbers::pi;
using trlvhost::test::kRoundOff;

struct FormatCase {
  const char* name;
  double value;
  int unit;
  int precision;
  int dimzin;
  const char* text;
};

// DIMZIN values add up: 4 drops the leading zero and 8 the trailing ones, so 12 turns -0.2500 into
// -.25. In feet and inches, 23.999 rounds to 24.00 inches at two decimals and has to carry, giving
// 2' and not 1'-12.00".
TEST(RtosTable, DimzinAndPrecisionShapeTheText) {
  const FormatCase cases[] = {
      {"decimal keeps zeros with DIMZIN 0", 2.5, 2, 2, 0, "2.50"},
      {"DIMZIN 1 keeps zeros too", 2.5, 2, 2, 1, "2.50"},
      {"DIMZIN 8 drops trailing zeros", 2.5, 2, 2, 8, "2.5"},
      {"DIMZIN 8 drops the point of a whole number", 300.0, 2, 4, 8, "300"},
      {"DIMZIN 4 drops the leading zero", 0.5, 2, 3, 4, ".500"},
      {"DIMZIN 12 drops both", -0.25, 2, 4, 12, "-.25"},
      {"precision 0 rounds", 2.5, 2, 0, 0, "3"},
      {"rounding to zero loses the sign", -0.0001, 2, 2, 0, "0.00"},
      {"precision 8", 1.0 / 3.0, 2, 8, 0, "0.33333333"},
      {"scientific", 1550.0, 1, 4, 0, "1.5500E+03"},
      {"scientific without trailing zeros", 1550.0, 1, 4, 8, "1.55E+03"},
      {"engineering", 15.5, 3, 2, 0, "1'-3.50\""},
      {"engineering, zero feet dropped", 6.0, 3, 2, 0, "6.00\""},
      {"engineering, zero feet shown with DIMZIN 1", 6.0, 3, 2, 1, "0'-6.00\""},
      {"engineering, zero inches dropped", 24.0, 3, 0, 0, "2'"},
      {"engineering, rounding carries into feet", 23.999, 3, 2, 0, "2'"},
      {"architectural", 15.5, 4, 4, 0, "1'-3 1/2\""},
      {"architectural, fraction alone", 0.25, 4, 4, 0, "1/4\""},
      {"architectural with zero whole inches", 12.5, 4, 4, 0, "1'-0 1/2\""},
      {"fractional", 15.5, 5, 4, 0, "15 1/2"},
      {"fractional negative", -0.75, 5, 4, 0, "-3/4"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> text = trlvhost::formatDistance(c.value, c.unit, c.precision, c.dimzin);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
  }
}

// Angles run counter-clockwise from east, so 5 * kPi / 4 is 225 degrees, which lies 45 degrees
// from south towards west. The case kPi / 4 + kPi / 360 is 45.5 degrees, hence 45d30'.
TEST(RtosTable, AnglesInEachUnit) {
  const FormatCase cases[] = {
      {"degrees", kPi / 4, 0, 4, 0, "45.0000"},
      {"degrees of a negative angle wrap", -kPi / 2, 0, 0, 0, "270"},
      {"deg/min", kPi / 4 + kPi / 360, 1, 2, 0, "45d30'"},
      {"deg/min/sec", kPi / 4, 1, 4, 0, "45d0'0\""},
      {"grads", kPi / 2, 2, 1, 0, "100.0g"},
      {"radians", 1.0, 3, 3, 0, "1.000r"},
      {"surveyor north-east", kPi / 4, 4, 0, 0, "N 45d E"},
      {"surveyor south-west", 5 * kPi / 4, 4, 0, 0, "S 45d W"},
      {"surveyor north alone", kPi / 2, 4, 2, 0, "N"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> text = trlvhost::formatAngle(c.value, c.unit, c.precision);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
  }
}

TEST(RtosTable, UnknownUnitsAndPrecisionsFail) {
  // The buffer starts with other text so that the empty string below proves a failed call clears
  // it.
  char text[kAdsUnitTextSize] = "stale";
  EXPECT_EQ(acdbRToS(1.0, 6, 2, text), RTERROR);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(acdbRToS(1.0, 4, 9, text), RTERROR);
  EXPECT_EQ(acdbAngToS(1.0, 5, 2, text), RTERROR);
}

TEST(RtosTable, HugeNumbersFallBackToScientific) {
  char text[kAdsUnitTextSize];
  // Written out in decimal, 1e200 has 201 digits before the point; the expected text keeps the 8
  // decimals asked for.
  ASSERT_EQ(acdbRToS(1e200, 2, 8, text), RTNORM);
  EXPECT_STREQ(text, "1.00000000E+200");
}

struct ParseCase {
  const char* name;
  const char* text;
  double value;
};

TEST(DistofTable, ReadsEveryLinearForm) {
  const ParseCase cases[] = {
      {"decimal", "12.5", 12.5},
      {"negative", "-3", -3},
      {"scientific", "1.25E+01", 12.5},
      {"feet and inches", "1'-3.5\"", 15.5},
      {"feet and fractional inches", "1'-3 1/2\"", 15.5},
      {"feet alone", "2'", 24},
      {"inches alone", "6\"", 6},
      {"fraction", "15 1/2", 15.5},
      {"bare fraction", "3/4", 0.75},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    double v = 0;
    // Unit 2 is passed for every form, because the marks in the text decide how it is read.
    ASSERT_EQ(acdbDisToF(c.text, 2, &v), RTNORM);
    EXPECT_NEAR(v, c.value, kRoundOff);
  }
  // A failed parse must leave the caller's value as it was. The inputs fail at different points:
  // 3/0 on its denominator, 12.5 m on the text left over.
  double kept = 7;
  for (const char* bad : {"", "abc", "1,5", "3/0", "1'-x", "12.5 m"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(acdbDisToF(bad, 2, &kept), RTERROR);
    EXPECT_EQ(kept, 7);
  }
}

TEST(DistofTable, ReadsEveryAngularForm) {
  const ParseCase cases[] = {
      {"degrees", "45", kPi / 4},
      {"deg/min/sec", "45d30'0\"", kPi / 4 + kPi / 360},
      {"grads", "100g", kPi / 2},
      {"radians", "1r", 1.0},
      {"negative wraps", "-90", 3 * kPi / 2},
      {"surveyor", "N 45d E", kPi / 4},
      {"surveyor south-west", "S 45d W", 5 * kPi / 4},
      {"east alone", "E", 0},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting at -1 shows that the result 0 for E was really written.
    double v = -1;
    ASSERT_EQ(acdbAngToF(c.text, 0, &v), RTNORM);
    EXPECT_NEAR(v, c.value, kRoundOff);
  }
  double v = 0;
  ASSERT_EQ(acdbAngToF("1", 3, &v), RTNORM);  // a bare number is in the given unit
  EXPECT_NEAR(v, 1.0, kRoundOff);
  EXPECT_EQ(acdbAngToF("N 45d", 0, &v), RTERROR);
}

TEST(DistofTable, TextsReadBackToTheirValue) {
  for (int unit = 1; unit <= 5; ++unit) {
    SCOPED_TRACE(unit);
    char text[kAdsUnitTextSize];
    // A quarter is exact both with four decimals and in sixteenths, so rounding cannot hide a
    // parsing error.
    ASSERT_EQ(acdbRToS(-27.25, unit, 4, text), RTNORM);
    double v = 0;
    ASSERT_EQ(acdbDisToF(text, unit, &v), RTNORM) << text;
    EXPECT_NEAR(v, -27.25, kRoundOff);
  }
}

}  // namespace
