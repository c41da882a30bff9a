// Angles as text: degrees, degrees/minutes/seconds, grads, radians and surveyor's bearings.
#include <cmath>
#include <numbers>

#include "ads/units.h"

namespace trlvhost {
namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kGradsPerRadian = 200.0 / std::numbers::pi;
constexpr int kMinutesPrecision = 1;  // precisions 1-2 show minutes
constexpr int kSecondsPrecision = 3;  // 3-4 seconds, 5 and more seconds with decimals
constexpr int kSecondsDecimalsFrom = 4;

double normalized(double radians) {
  double a = std::fmod(radians, kFullTurn);
  if (a < 0.0) a += kFullTurn;
  return a >= kFullTurn ? 0.0 : a;
}

// "45d", "45d30'", "45d30'15\"", "45d30'15.25\"" by precision; carries after rounding.
std::string degMinSec(double degrees, int precision) {
  int secondDecimals = precision > kSecondsDecimalsFrom ? precision - kSecondsDecimalsFrom : 0;
  double unitsPerDegree = precision >= kSecondsPrecision ? 3600.0 * std::pow(10.0, secondDecimals)
                          : precision >= kMinutesPrecision ? 60.0 : 1.0;
  double units = std::round(degrees * unitsPerDegree);
  double whole = std::floor(units / unitsPerDegree);
  std::string out = fixedText(whole, 0) + "d";
  if (precision < kMinutesPrecision) return out;
  double rest = units - whole * unitsPerDegree;  // in minutes or second-units
  if (precision < kSecondsPrecision) return out + fixedText(rest, 0) + "'";
  double perMinute = unitsPerDegree / 60.0;
  double minutes = std::floor(rest / perMinute);
  double seconds = (rest - minutes * perMinute) / std::pow(10.0, secondDecimals);
  return out + fixedText(minutes, 0) + "'" + fixedText(seconds, secondDecimals) + "\"";
}

// "N 45d E": the bearing from north or south toward east or west.
std::string surveyor(double radians, int precision) {
  double degrees = radians * kDegreesPerRadian;
  // The cardinal directions (after rounding) stand alone.
  const char* cardinal[] = {"E", "N", "W", "S"};
  for (int quarter = 0; quarter <= 4; ++quarter) {
    if (degMinSec(std::fabs(degrees - 90.0 * quarter), precision) == degMinSec(0.0, precision)) {
      return cardinal[quarter % 4];
    }
  }
  bool north = degrees < 180.0;
  double fromMeridian = north ? 90.0 - degrees : degrees - 270.0;
  bool east = fromMeridian > 0.0;
  return std::string(north ? "N " : "S ") + degMinSec(std::fabs(fromMeridian), precision) +
         (east ? " E" : " W");
}

}  // namespace

std::optional<std::string> formatAngle(double radians, int unit, int precision) {
  if (!std::isfinite(radians) || precision < 0 || precision > kMaxDecimals) return std::nullopt;
  double a = normalized(radians);
  switch (unit) {
    case kDegrees: return fixedText(a * kDegreesPerRadian, precision);
    case kDegMinSec: return degMinSec(a * kDegreesPerRadian, precision);
    case kGrads: return fixedText(a * kGradsPerRadian, precision) + "g";
    case kRadians: return fixedText(a, precision) + "r";
    case kSurveyor: return surveyor(a, precision);
    default: return std::nullopt;
  }
}

}  // namespace trlvhost
