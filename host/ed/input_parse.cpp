// Typed numbers, points and angles.
#include "ed/input_parse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "ads/units.h"

namespace trlvhost {
namespace {

std::string_view trimmed(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}

}  // namespace

std::optional<double> parseAngle(std::string_view text, const PointContext& context) {
  const std::optional<double> typed = parseAngle(text, context.angleUnits);
  if (!typed) return std::nullopt;
  return context.angBase + (context.clockwise ? -*typed : *typed);
}

std::optional<AcGePoint3d> parsePoint(std::string_view text, const PointContext& context) {
  text = trimmed(text);
  const bool relative = !text.empty() && text.front() == '@';
  if (relative) text.remove_prefix(1);
  const AcGePoint3d origin = relative ? context.lastPoint : AcGePoint3d(0, 0, 0);
  if (relative && trimmed(text).empty()) return context.lastPoint;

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
    if (count == 3) return std::nullopt;  // a fourth coordinate
  }
  if (count < 2) return std::nullopt;
  if (relative) {
    return AcGePoint3d(origin.x + coords[0], origin.y + coords[1], origin.z + coords[2]);
  }
  return AcGePoint3d(coords[0], coords[1], count == 3 ? coords[2] : context.elevation);
}

}  // namespace trlvhost
