// Typed numbers, points and angles.
#include "ed/input_parse.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "ads/units.h"
#include "platform/host_text.h"

namespace trlvhost {
namespace {

// The white space of the C locale: typed input may carry any of it around its words.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

}  // namespace

std::optional<double> parseAngle(std::string_view text, const PointContext& context) {
  const std::optional<double> typed = parseAngle(text, context.angleUnits);
  if (!typed) return std::nullopt;
  return directionOf(*typed, context);
}

// Clockwise angles are subtracted from the base: with angBase at 90 degrees, a typed 30 becomes 60
// clockwise and 120 counterclockwise.
double directionOf(double angle, const PointContext& context) {
  return context.angBase + (context.clockwise ? -angle : angle);
}

double directionOfDegrees(double degrees, const PointContext& context) {
  return directionOf(degrees * kRadiansPerDegree, context);
}

// The unit value 2 scales by pi / 200, so 100 becomes pi / 2. Values other than 2 and 3 are read
// as degrees.
double directionOfUnits(double value, const PointContext& context) {
  constexpr int kGrads = 2, kRadians = 3;
  if (context.angleUnits == kRadians) return directionOf(value, context);
  if (context.angleUnits == kGrads) return directionOf(value * std::numbers::pi / 200.0, context);
  return directionOfDegrees(value, context);
}

std::optional<AcGePoint3d> parsePoint(std::string_view text, const PointContext& context) {
  text = trimmedOf(text, kWhiteSpace);
  const bool relative = !text.empty() && text.front() == '@';
  if (relative) text.remove_prefix(1);
  const AcGePoint3d origin = relative ? context.lastPoint : AcGePoint3d(0, 0, 0);
  // A bare "@" is the last point itself; without this return the empty text would fail as a
  // number.
  if (relative && trimmedOf(text, kWhiteSpace).empty()) return context.lastPoint;

  // Polar form, tested before the commas. With a zero base, counterclockwise degrees and last
  // point (1,2,3), "@5<90" gives (1,7,3): z comes from the last point, or from the elevation when
  // there is no "@".
  const auto lessThan = text.find('<');
  if (lessThan != std::string_view::npos) {
    const auto distance = parseReal(text.substr(0, lessThan));
    const auto direction = parseAngle(text.substr(lessThan + 1), context);
    if (!distance || !direction) return std::nullopt;
    return AcGePoint3d(origin.x + *distance * std::cos(*direction),
                       origin.y + *distance * std::sin(*direction),
                       relative ? origin.z : context.elevation);
  }

  double coords[3] = {0, 0, 0};
  int count = 0;
  while (count < 3) {
    const auto comma = text.find(',');
    const auto value = parseReal(text.substr(0, comma));
    if (!value) return std::nullopt;
    coords[count++] = *value;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    // Reached only when a comma follows the third number, so "1,2,3," is refused as well as
    // "1,2,3,4".
    if (count == 3) return std::nullopt;  // a fourth coordinate
  }
  // A single number is not a point.
  if (count < 2) return std::nullopt;
  if (relative) {
    return AcGePoint3d(origin.x + coords[0], origin.y + coords[1], origin.z + coords[2]);
  }
  // With elevation 2, "3,4" gives (3,4,2). The relative form above adds a z of 0 instead, keeping
  // the last point's height.
  return AcGePoint3d(coords[0], coords[1], count == 3 ? coords[2] : context.elevation);
}

}  // namespace trlvhost
