// Leading numbers of texts, read as the platform's C routines read them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "core/number_text.h"

namespace trlv {
namespace {

// Runs tables of short texts through the number readers and compares the value and, for the
// scanning forms, what is left of the text. scanReal and scanInt advance the view they are given
// past the number, while textToReal and textToInt take the whole text and turn a missing number
// into 0. The last table feeds doubles to truncatedInt instead. Every loop traces the row's name,
// so that a failure tells which row it came from.
struct RealCase {
  const char* name;
  const char* text;
  std::optional<double> value;
  const char* rest;  // what scanReal leaves
};

TEST(NumberText, RealsAtTheStartOfTexts) {
  const double inf = std::numeric_limits<double>::infinity();
  // A number out of range is still a number: 1e999 gives infinity and 1e-999 gives 0, and both are
  // consumed to the end.
  const RealCase cases[] = {
      {"plain", "2.75", 2.75, ""},
      {"blanks, sign and a tail", "  -3.5 cm", -3.5, " cm"},
      {"plus sign", "+4", 4.0, ""},
      {"two reals", "300 275", 300.0, " 275"},
      {"exponent", "1e-3x", 0.001, "x"},
      {"no number", "abc", std::nullopt, "abc"},
      {"a sign alone", "-", std::nullopt, "-"},
      {"two signs", "+-1", std::nullopt, "+-1"},
      {"empty", "", std::nullopt, ""},
      {"too large", "1e999", inf, ""},
      {"too small", "1e-999", 0.0, ""},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string_view text = c.text;
    EXPECT_EQ(scanReal(text), c.value);
    // Without a number the view must not have moved: "+-1" stays whole, it does not lose its first
    // sign.
    EXPECT_EQ(text, c.rest);
    EXPECT_EQ(textToReal(c.text), c.value.value_or(0.0));
  }
}

TEST(NumberText, FiniteRealsOnly) {
  // rest stays empty and unchecked here, since finiteReal reports no tail.
  const RealCase cases[] = {
      {"plain with a tail", " 2.5 m", 2.5, ""},
      {"not a number", "nan", std::nullopt, ""},
      {"infinity", "inf", std::nullopt, ""},
      {"negative infinity", "-Infinity", std::nullopt, ""},
      {"too large", "1e400", std::nullopt, ""},
      {"no number", "*VARIES*", std::nullopt, ""},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(finiteReal(c.text), c.value);
    // No row holds -1, so the fallback cannot be mistaken for a number that was read.
    EXPECT_EQ(finiteRealOr(c.text, -1.0), c.value.value_or(-1.0));
  }
}

struct IntCase {
  const char* name;
  const char* text;
  std::optional<int> value;
  const char* rest;
};

TEST(NumberText, IntegersAtTheStartOfTexts) {
  // Values beyond int are clamped to the nearest limit with all their digits consumed; "3.9" stops
  // at the point and leaves ".9".
  const IntCase cases[] = {
      {"plain", "100", 100, ""},
      {"blanks and sign", " -7 rows", -7, " rows"},
      {"a real gives its integer part", "3.9", 3, ".9"},
      {"no digits", "x1", std::nullopt, "x1"},
      {"a sign alone", "+", std::nullopt, "+"},
      {"beyond int", "99999999999999999999", std::numeric_limits<int>::max(), ""},
      {"below int", "-99999999999", std::numeric_limits<int>::min(), ""},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string_view text = c.text;
    EXPECT_EQ(scanInt(text), c.value);
    EXPECT_EQ(text, c.rest);
    EXPECT_EQ(textToInt(c.text), c.value.value_or(0));
  }
}

TEST(NumberText, RealsTruncatedToIntegers) {
  // 2147483647.5 fits a double exactly and truncates to the largest int, so the range has to be
  // judged after the fraction is dropped.
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  const struct {
    const char* name;
    double value;
    std::optional<int> whole;
  } cases[] = {
      {"toward zero", 3.9, 3},
      {"toward zero below 0", -3.9, -3},
      {"the largest int", kMax + 0.5, std::numeric_limits<int>::max()},
      {"the smallest int", kMin - 0.5, std::numeric_limits<int>::min()},
      {"beyond int", 5.5e24, std::nullopt},
      {"below int", -8.9e19, std::nullopt},
      {"infinite", std::numeric_limits<double>::infinity(), std::nullopt},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(truncatedInt(c.value), c.whole);
  }
}

}  // namespace
}  // namespace trlv
