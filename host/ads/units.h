// Distances and angles as text in the drawing's units: the formatting behind acdbRToS and
// acdbAngToS and the parsing behind acdbDisToF and acdbAngToF (the editor's input reads
// numbers with them too). All in the C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trlvhost {

enum LinearUnit { kScientific = 1, kDecimal = 2, kEngineering = 3, kArchitectural = 4, kFractional = 5 };
enum AngularUnit { kDegrees = 0, kDegMinSec = 1, kGrads = 2, kRadians = 3, kSurveyor = 4 };

// Largest precision taken: decimals, or the power of two of the denominator of fractions.
constexpr int kMaxDecimals = 15;
constexpr int kMaxFractionBits = 8;

// The text of value; nullopt for an unknown unit or a precision out of range.
std::optional<std::string> formatDistance(double value, int unit, int precision, int dimzin);
std::optional<std::string> formatAngle(double radians, int unit, int precision);

// The value of text, nullopt when it is not a distance (or angle). A bare distance is in
// drawing units (inches in the feet-and-inch units: the same thing); a bare angle in unit.
std::optional<double> parseDistance(std::string_view text);
std::optional<double> parseAngle(std::string_view text, int unit);

// A number in fixed notation with the given decimals (no "-0").
std::string fixedText(double value, int decimals);

}  // namespace trlvhost
