// Numbers in the C locale, the UTF-8 / Latin-1 decoding of files and the DXF "\U+" escapes.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "io/c_locale_number.h"
#include "io/dxf_unicode_escape.h"
#include "io/text_encoding.h"

using namespace trlvhost;

TEST(CLocaleNumber, RealsReadBackExactly) {
  const double values[] = {0.0,     1.0,    -1.0,         0.1,      1.0 / 3.0,
                           1e-300,  1e300,  123456789.25, -2.5e-7,  std::nextafter(1.0, 2.0),
                           4.9e-324, std::numeric_limits<double>::max()};
  for (double value : values) {
    std::string text = formatReal(value);
    SCOPED_TRACE(text);
    EXPECT_NE(text.find_first_of(".e"), std::string::npos);
    std::optional<double> back = parseReal(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, value);  // exact on purpose: the text must round-trip bit for bit
  }
}

TEST(CLocaleNumber, IgnoresTheProcessLocale) {
  // A locale with a decimal comma, when the system has one; the C locale otherwise.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(formatReal(2.5), "2.5");
  EXPECT_EQ(parseReal("2.5"), 2.5);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(CLocaleNumber, ParsingTakesOnlyWholeNumbers) {
  struct Case {
    const char* text;
    bool real;
    bool integer;
  };
  const Case cases[] = {
      {"  42 ", true, true}, {"+7", true, true},  {"-0.5", true, false}, {"1.0E+20", true, false},
      {".5", true, false},   {"", false, false},  {"1,5", false, false}, {"12abc", false, false},
      {"nan", false, false}, {"inf", false, false}, {"1e999", false, false},
      {"99999999999999999999", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseReal(c.text).has_value(), c.real);
    EXPECT_EQ(parseInteger(c.text).has_value(), c.integer);
  }
}

// The quick readings of plain numbers agree with the general one on every form, plain or not.
TEST(CLocaleNumber, QuickReadingsAgreeWithTheGeneralOne) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> integer;  // what from_chars gives
  };
  const std::string longDigits(400, '7');
  const Case cases[] = {
      {"  10", 10},         {"+5", 5},         {"-0", 0},        {"+-5", -5},
      {"--5", {}},          {"-", {}},         {"+", {}},        {"1 2", {}},
      {"12a", {}},          {" 7\t", 7},       {"007", 7},       {"999999999999999999", 999999999999999999},
      {"9223372036854775807", 9223372036854775807}, {"9223372036854775808", {}},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"12.5", {}},         {"-12.50", {}},    {"5.", {}},       {".5", {}},
      {"-.5", {}},          {".", {}},         {"1.2.3", {}},    {"1e5", {}},
      {"0.000000000000000000001", {}},         {longDigits.c_str(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseInteger(c.text), c.integer);
    EXPECT_EQ(isReal(c.text), parseReal(c.text).has_value());
  }
}

// A fault at any place, on either side of the eight-byte steps of the check.
TEST(TextEncoding, AFaultAnywhereInALongTextIsFound) {
  const std::string ascii(40, 'a');
  for (std::size_t at = 0; at < ascii.size(); ++at) {
    SCOPED_TRACE(at);
    std::string bad = ascii;
    bad[at] = '\xE9';
    EXPECT_FALSE(isValidUtf8(bad));
    std::string good = ascii.substr(0, at) + "\xC3\xA9" + ascii.substr(at);
    EXPECT_TRUE(isValidUtf8(good));
    EXPECT_FALSE(isValidUtf8(good.substr(0, at + 1)));  // cut inside the sequence
  }
}

TEST(TextEncoding, InvalidUtf8IsReadAsCodePage1252) {
  EXPECT_EQ(decodeFileText("caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(decodeFileText("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(decodeFileText("5 \x80, \x81"), "5 \xE2\x82\xAC, \xC2\x81");  // 0x81 has no character
  EXPECT_EQ(decodeFileText("\xEF\xBB\xBFok"), "ok");
  // An overlong form and an encoded surrogate are not UTF-8.
  EXPECT_FALSE(isValidUtf8("\xC0\xAF"));
  EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));
  EXPECT_FALSE(isValidUtf8("\xE2\x82"));
  EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80"));
}

TEST(DxfUnicodeEscape, AnyTextRoundTrips) {
  struct Case {
    const char* name;
    const char* text;
    const char* escaped;
  };
  const Case cases[] = {
      {"ascii", "Wall 1", "Wall 1"},
      {"code page characters", "caf\xC3\xA9 5 \xE2\x82\xAC", "caf\xE9 5 \x80"},
      {"outside the code page", "\xCE\xA9", "\\U+03A9"},
      {"outside the basic plane", "\xF0\x9F\x98\x80", "\\U+D83D\\U+DE00"},
      {"a literal escape", "\\U+0041", "\\U+005CU+0041"},
      {"a lone backslash", "a\\b", "a\\b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(escapeForDxf(c.text), c.escaped);
    EXPECT_EQ(unescapeFromDxf(decodeFileText(c.escaped)), c.text);
  }
  EXPECT_EQ(unescapeFromDxf("\\U+00e9"), "\xC3\xA9");
  EXPECT_EQ(unescapeFromDxf("\\U+D83D!"), "\xEF\xBF\xBD!");  // a lone surrogate
}
