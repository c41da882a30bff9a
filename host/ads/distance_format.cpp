// Distances as text: scientific, decimal, engineering, architectural and fractional units,
// with the DIMZIN zero suppression.
#include <charconv>
#include <cmath>

#include "ads/units.h"

namespace trlvhost {
namespace {

constexpr int kDimzinNoTrailing = 8;
constexpr int kDimzinNoLeading = 4;
constexpr int kDimzinFeetInches = 3;  // the low bits: which zero feet and inches show
constexpr double kInchesPerFoot = 12.0;
// Below this a scaled value still has a fractional part a double can hold.
constexpr double kExactScaleLimit = 1e15;

std::string charsText(double value, std::chars_format format, int decimals) {
  char buffer[400];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, value, format, decimals);
  return std::string(buffer, res.ptr);
}

// True for "0", "-0.00": a text of a rounded zero.
bool isAllZeroDigits(const std::string& s) {
  for (char c : s) {
    if (c >= '1' && c <= '9') return false;
  }
  return true;
}

// Drops zeros after the decimal point, and the point when nothing follows it.
void dropTrailingZeros(std::string& s) {
  std::size_t point = s.find('.');
  if (point == std::string::npos) return;
  std::size_t end = s.find_first_of("eE", point);
  std::string tail = end == std::string::npos ? "" : s.substr(end);
  std::string head = s.substr(0, end);
  while (!head.empty() && head.back() == '0') head.pop_back();
  if (!head.empty() && head.back() == '.') head.pop_back();
  s = head + tail;
}

// "0.5" -> ".5" (a lone "0" stays).
void dropLeadingZero(std::string& s) {
  std::size_t digit = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (s.size() > digit + 1 && s[digit] == '0' && s[digit + 1] == '.') s.erase(digit, 1);
}

void applyDecimalZeros(std::string& s, int dimzin) {
  if (dimzin & kDimzinNoTrailing) dropTrailingZeros(s);
  if (dimzin & kDimzinNoLeading) dropLeadingZero(s);
}

std::string scientificText(double value, int decimals, int dimzin) {
  std::string s = charsText(value, std::chars_format::scientific, decimals);
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  if (dimzin & kDimzinNoTrailing) dropTrailingZeros(s);
  return s;
}

std::string decimalText(double value, int decimals, int dimzin) {
  std::string s = fixedText(value, decimals);
  applyDecimalZeros(s, dimzin);
  return s;
}

// A whole number and a reduced fraction of denominator 2^bits: "3 1/2", "1/4", "3", "0".
struct Fraction {
  double whole;
  long numerator;
  long denominator;
};

Fraction toFraction(double magnitude, int bits) {
  long denominator = 1L << bits;
  double units = std::round(magnitude * static_cast<double>(denominator));
  double whole = std::floor(units / static_cast<double>(denominator));
  long numerator = static_cast<long>(units - whole * static_cast<double>(denominator));
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  return {whole, numerator, denominator};
}

std::string fractionText(const Fraction& f, bool wholeZeroShown) {
  std::string whole = fixedText(f.whole, 0);
  if (f.numerator == 0) return whole;
  std::string frac = std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
  return (f.whole == 0.0 && !wholeZeroShown) ? frac : whole + " " + frac;
}

// Feet and inches; inchesText(inches in [0, 12), feet shown) writes the inches.
template <class InchesText>
std::string feetInchesText(double value, int dimzin, double inchRound, InchesText inchesText) {
  bool negative = value < 0.0;
  double magnitude = std::fabs(value);
  double feet = std::floor(magnitude / kInchesPerFoot);
  double inches = std::round((magnitude - feet * kInchesPerFoot) / inchRound) * inchRound;
  if (inches >= kInchesPerFoot) {
    feet += 1.0;
    inches = 0.0;
  }
  bool zeroFeet = feet == 0.0;      // exact: a whole number
  bool zeroInches = inches == 0.0;  // exact: rounded to the precision's step
  int mode = dimzin & kDimzinFeetInches;
  bool showFeet = !zeroFeet || mode == 1 || mode == 2;
  bool showInches = !zeroInches || mode == 1 || mode == 3 || !showFeet;
  std::string out;
  if (showFeet) out = fixedText(feet, 0) + "'";
  if (showFeet && showInches) out += "-";
  if (showInches) out += inchesText(inches, showFeet) + "\"";
  bool zero = zeroFeet && zeroInches;
  return (negative && !zero) ? "-" + out : out;
}

}  // namespace

// Halves round away from zero (2.5 -> "3"), as people write numbers; values too large for
// the scaling are already whole at that precision.
std::string fixedText(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  if (std::fabs(value) * scale < kExactScaleLimit) value = std::round(value * scale) / scale;
  std::string s = charsText(value, std::chars_format::fixed, decimals);
  if (!s.empty() && s[0] == '-' && isAllZeroDigits(s)) s.erase(0, 1);
  return s;
}

std::optional<std::string> formatDistance(double value, int unit, int precision, int dimzin) {
  if (!std::isfinite(value)) return std::nullopt;
  if (precision < 0 || precision > kMaxDecimals) return std::nullopt;
  bool fractions = unit == kArchitectural || unit == kFractional;
  if (fractions && precision > kMaxFractionBits) return std::nullopt;
  double fractionStep = 1.0 / static_cast<double>(1L << (fractions ? precision : 0));
  switch (unit) {
    case kScientific: return scientificText(value, precision, dimzin);
    case kDecimal: return decimalText(value, precision, dimzin);
    case kEngineering:
      return feetInchesText(value, dimzin, std::pow(10.0, -precision),
                            [&](double in, bool) { return decimalText(in, precision, dimzin & kDimzinNoTrailing); });
    case kArchitectural:
      return feetInchesText(value, dimzin, fractionStep, [&](double in, bool feetShown) {
        return fractionText(toFraction(in, precision), feetShown);
      });
    case kFractional: {
      std::string s = fractionText(toFraction(std::fabs(value), precision), false);
      return (value < 0.0 && s != "0") ? "-" + s : s;
    }
    default: return std::nullopt;
  }
}

}  // namespace trlvhost
