// The program's dimension text: rounding to half and quarter units, the text of a value, and
// the refresh of a stretched dimension's text.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/units/dimension_text.h"
#include "dimensions_fixture.h"

namespace trlv::test {
namespace {

constexpr int kUnitFactor = 5;      // SFTMTCM
constexpr int kQuarterUnits = 127;  // ARROTUNQUARTO
constexpr int kDecimalComma = 128;  // SEPDECVIRG
constexpr double kExact = 1e-9;     // drawing units: whole units times the factor

using DimensionTextTest = DimensionsTest;

// A length is measured between two coordinates; the noise of the subtraction decides no
// class: a length on a bound within the drawing's tolerance takes that bound's class.
TEST_F(DimensionTextTest, RoundsToHalfOrQuarterUnitsWithTheLowerClassAtEachBound) {
  struct Case {
    double factor;
    bool quarter;
    double from;
    double to;
    double value;
    const char* superscript;
  };
  const Case cases[] = {
      {1, false, 0, 57.2, 57, ""},     {1, false, 0, 57.5, 57, "5"},   {1, false, 0, 57.8, 58, ""},
      {1, false, 0, 57.3, 57, "5"},    // nearer 57.5 than 57: the half class begins above 0.25
      {1, false, 0, 57.25, 57, ""},    // 0.25 belongs to no superscript
      {1, false, 0, 57.75, 57, "5"},   // 0.75 still to "5"
      {1, true, 0, 57.3, 57, "25"},    {1, true, 0, 57.125, 57, ""},  {1, true, 0, 57.375, 57, "25"},
      {1, true, 0, 57.6, 57, "5"},     {1, true, 0, 57.875, 57, "75"}, {1, true, 0, 57.9, 58, ""},
      {0.01, false, 0, 0.575, 0.57, "5"},  // metres: the units are centimetres
      {1, false, 0, 0.0, 0, ""},
      {1, false, 6.4, 64.15, 57, "5"},       // 57.75000000000001
      {1, false, 6.9, 64.15, 57, ""},        // 57.25000000000001
      {1, true, 6.9, 64.15, 57, "25"},       // the quarter bound 0.375 is not near
      {1, true, 7.025, 64.15, 57, ""},       // 57.12500000000001
      {0.01, false, 0, 1.0475, 1.04, "5"},   // metres: 104.75000000000001 cm
      {1, false, 6.4, 64.1525, 58, ""},      // beyond the tolerance the class above holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + (c.quarter ? " quarter" : " half") +
                 " factor " + std::to_string(c.factor));
    setSetupReal(kUnitFactor, c.factor);
    setSetupInt(kQuarterUnits, c.quarter ? 1 : 0);
    drawingTolerance = c.factor * 0.001;  // as a current drawing of that unit factor has it
    double value = -1;
    std::string superscript = "stale";
    roundToHalfUnits(c.to - c.from, value, superscript);
    EXPECT_NEAR(value, c.value, kExact);
    EXPECT_EQ(superscript, c.superscript);
  }
}

TEST_F(DimensionTextTest, TextsOfValuesBelowAndFromHundredUnits) {
  struct Case {
    const char* name;
    double value;
    double dimlfac;
    bool comma;
    double heightFactor;
    const char* superscript;
    const char* text;
  };
  const Case cases[] = {
      {"hundred and more: DIMLFAC decides the decimals", 150, 0.01, false, 0.5, "5", "1.50\\H0.500000;\\S5^"},
      {"the decimal comma", 150, 0.01, true, 0.5, "", "1,50\\H0.500000;\\S^"},
      {"one digit below ten", 5, 1, false, 0, "5", "5\\H0.000000;\\S5^"},
      {"two digits below a hundred", 57, 1, false, 1.25, "", "57\\H1.250000;\\S^"},
      {"whole units from a hundred", 250, 1, true, 1, "", "250\\H1.000000;\\S^"},
      {"default height: DIMSCALE x height x 0.714", 57, 1, false, -1, "5", "57\\H3.570000;\\S5^"},
  };
  setReal("DIMSCALE", 2.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setReal("DIMLFAC", c.dimlfac);
    setSetupInt(kDecimalComma, c.comma ? 1 : 0);
    std::string text;
    formatDimensionText(2.5, c.value, c.superscript, text, c.heightFactor);
    EXPECT_EQ(text, c.text);
  }
}

class RefreshTextTest : public DimensionsTest {
 protected:
  // A dimension drawn by the host from the points with the text; its name.
  void drawn(const char* kind, const ads_point a, const ads_point b, const char* text, ads_name name) {
    const ads_point at = {0, 30, 0};
    ASSERT_EQ(acedCommand(RTSTR, "_DIM1", RTSTR, kind, RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, at, RTSTR, text, 0),
              RTNORM)
        << transcriptText();
    ASSERT_EQ(acdbEntLast(name), RTNORM);
  }
  // Moves the dimension's second definition point by dx, as a stretch of that end does (the
  // host's STRETCH leaves dimensions' points alone).
  static void stretched(const ads_name name, double dx) {
    ResbufPtr list(acdbEntGet(name));
    ASSERT_NE(list, nullptr);
    resbuf* second = findGroup(list.get(), 14);
    ASSERT_NE(second, nullptr);
    second->resval.rpoint[0] += dx;
    ASSERT_EQ(acdbEntMod(list.get()), RTNORM);
  }
  static std::string textOf(const ads_name name) {
    AcDbObjectId id;
    EXPECT_EQ(acdbGetObjectId(id, name), Acad::eOk);
    return dataOf(id).textOverride;
  }
};

TEST_F(RefreshTextTest, AStretchedTextIsMeasuredAgainWithItsHeightKept) {
  setReal("DIMTXT", 2.5);
  const ads_point a = {0, 0, 0};
  const ads_point b = {57, 0, 0};
  ads_name name;
  drawn("_HOR", a, b, "57\\H1.800000;\\S^", name);
  stretched(name, 10.5);
  refreshDimensionText(name);
  EXPECT_EQ(textOf(name), "67\\H1.800000;\\S5^");
}

TEST_F(RefreshTextTest, TextsWithoutAHeightAndAlignedDimensionsAreLeftAlone) {
  struct Case {
    const char* name;
    const char* kind;
    const char* text;
  };
  const Case cases[] = {
      {"measured in the text", "_HOR", "<>"},
      {"a text without a height", "_HOR", "57 cm"},
      {"an aligned dimension has no rotation", "_ALI", "57\\H1.800000;\\S^"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ads_point a = {0, 0, 0};
    const ads_point b = {57, 0, 0};
    ads_name name;
    drawn(c.kind, a, b, c.text, name);
    stretched(name, 10.5);
    refreshDimensionText(name);
    EXPECT_EQ(textOf(name), c.text);
    acdbEntDel(name);
  }
}

}  // namespace
}  // namespace trlv::test
