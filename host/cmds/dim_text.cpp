// Dimension texts.
#include "cmds/dim_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace trlvhost {
namespace {

// Turns a measured length or angle into fixed-point text and builds from it what a dimension
// shows. Both formatters convert the unit first and then go through fixed, so rounding and zero
// dropping act on the number displayed; shownDimensionText puts that text into the user's
// override.
constexpr int kDropTrailingZeros = 8;  // DIMZIN bit
constexpr int kMaxDecimals = 8;

std::string fixed(double value, const DimVars& vars) {
  int decimals = std::clamp(vars.decimals, 0, kMaxDecimals);
  // A value that rounds to zero is written without a sign.
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);  // the host runs in the C locale
  std::string s = text;
  // A bit test, so 12 counts as well as 8. Without a point nothing is cut, or 100 at zero decimals
  // would become 1.
  if ((vars.zeroSuppression & kDropTrailingZeros) != 0 && s.find('.') != std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

}  // namespace

std::string formatLinearMeasurement(double value, const DimVars& vars) {
  return fixed(value * vars.linearFactor, vars);
}

std::string formatAngularMeasurement(double radians, const DimVars& vars) {
  return fixed(radians * 180.0 / std::numbers::pi, vars) + "\xC2\xB0";
}

std::string shownDimensionText(const std::string& override, const std::string& measured) {
  if (override.empty()) return measured;
  std::string shown;
  for (std::size_t i = 0; i < override.size(); ++i) {
    // At the last character compare sees one character only, so a final "<" is copied as it is.
    if (override.compare(i, 2, "<>") == 0) {
      shown += measured;
      ++i;
    } else {
      shown += override[i];
    }
  }
  return shown;
}

}  // namespace trlvhost
