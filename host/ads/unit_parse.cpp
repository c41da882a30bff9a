// Reading distances and angles typed in any of the host's unit forms.
#include <charconv>
#include <cmath>
#include <numbers>

#include "ads/units.h"

namespace trlvhost {
namespace {

// Turns typed text into a distance in drawing units or an angle in radians. Both parsers move one
// Reader along the text: they take a sign, then unsigned numbers and unit marks, and accept the
// result only if nothing but blanks is left. parseAngle first tries a compass bearing and a lone E
// or W, and brings its result within one turn.
constexpr double kInchesPerFoot = 12.0;
constexpr double kFullTurn = 2.0 * std::numbers::pi;

// A cursor over the text with the small readers of the grammar.
struct Reader {
  std::string_view s;
  std::size_t i = 0;
  void skipBlanks() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  bool take(char c) {
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  bool takeNoCase(char c) {
    return i < s.size() && (s[i] == c || s[i] == c - 'a' + 'A') && (++i, true);
  }
  bool atEnd() {
    skipBlanks();
    return i == s.size();
  }
  // An unsigned decimal or scientific number.
  std::optional<double> number() {
    // std::from_chars would accept a minus itself, so --3 would pass after signOf has taken the
    // first one.
    if (i >= s.size() || s[i] == '-' || s[i] == '+') return std::nullopt;
    double v = 0.0;
    auto res = std::from_chars(s.data() + i, s.data() + s.size(), v);
    if (res.ec != std::errc()) return std::nullopt;
    i = static_cast<std::size_t>(res.ptr - s.data());
    return v;
  }
  // "3", "3.5", "1/2", "3 1/2" (a whole number, a blank or dash, a fraction).
  std::optional<double> numberWithFraction() {
    std::optional<double> whole = number();
    if (!whole) return std::nullopt;
    std::size_t mark = i;
    if (take('/')) {
      std::optional<double> den = number();
      if (!den || *den == 0.0) return std::nullopt;
      return *whole / *den;
    }
    if (take(' ') || take('-')) {
      std::optional<double> num = number();
      if (num && take('/')) {
        std::optional<double> den = number();
        if (den && *den != 0.0) return *whole + *num / *den;
      }
      // What followed was no fraction, so the blank or dash is given back: 12.5 m yields 12.5 here
      // and the caller's end check then refuses the m.
      i = mark;
    }
    return whole;
  }
};

double signOf(Reader& r) {
  r.skipBlanks();
  if (r.take('-')) return -1.0;
  r.take('+');
  return 1.0;
}

}  // namespace

std::optional<double> parseDistance(std::string_view text) {
  Reader r{text};
  double sign = signOf(r);
  std::optional<double> first = r.numberWithFraction();
  if (!first) return std::nullopt;
  double value = *first;
  if (r.take('\'')) {
    value *= kInchesPerFoot;
    // This dash is a separator, not a sign: 1'-3 1/2" is 1 * 12 + 3.5 = 15.5. The leading sign
    // applies to the sum, so -1'-3" is -15.
    r.take('-') || r.take(' ');
    if (!r.atEnd()) {
      std::optional<double> inches = r.numberWithFraction();
      if (!inches) return std::nullopt;
      r.take('"');
      value += *inches;
    }
  } else {
    r.take('"');
  }
  if (!r.atEnd()) return std::nullopt;
  return sign * value;
}

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kRadiansPerGrad = std::numbers::pi / 200.0;

// "45", "45d", "45d30'", "45d30'15.5\"": degrees.
std::optional<double> degreesText(Reader& r) {
  std::optional<double> deg = r.number();
  if (!deg) return std::nullopt;
  double value = *deg;
  if (!r.takeNoCase('d')) return value;
  // mark follows the last complete part. 45d30 without the minute mark goes back to just after the
  // d, leaving 30 for the caller to refuse.
  std::size_t mark = r.i;
  if (std::optional<double> min = r.number(); min && r.take('\'')) {
    value += *min / 60.0;
    mark = r.i;
    if (std::optional<double> sec = r.number(); sec && r.take('"')) {
      value += *sec / 3600.0;
      mark = r.i;
    }
  }
  r.i = mark;
  return value;
}

// "N 45d30' E" and the cardinal letters alone: radians counter-clockwise from east.
std::optional<double> bearingText(Reader& r) {
  r.skipBlanks();
  bool north = r.takeNoCase('n');
  if (!north && !r.takeNoCase('s')) return std::nullopt;
  if (r.atEnd()) return north ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  std::optional<double> deg = degreesText(r);
  r.skipBlanks();
  bool east = r.takeNoCase('e');
  if (!deg || (!east && !r.takeNoCase('w'))) return std::nullopt;
  // N and S lie at 90 and 270 degrees, and the angle turns from there towards E or W: S 45d W is
  // 270 - 45 = 225.
  double d = north ? (east ? 90.0 - *deg : 90.0 + *deg) : (east ? 270.0 + *deg : 270.0 - *deg);
  return d * kRadiansPerDegree;
}

double wrapped(double radians) {
  // fmod keeps the sign, so -90 degrees stays negative and gets a full turn added, giving 270.
  double a = std::fmod(radians, kFullTurn);
  return a < 0.0 ? a + kFullTurn : a;
}

}  // namespace

std::optional<double> parseAngle(std::string_view text, int unit) {
  Reader r{text};
  r.skipBlanks();
  if (r.atEnd()) return std::nullopt;
  std::size_t start = r.i;
  if (std::optional<double> bearing = bearingText(r); bearing && r.atEnd()) return wrapped(*bearing);
  // A failed attempt may have moved the cursor, so each new one goes back to start.
  if (r.i = start; r.takeNoCase('e') && r.atEnd()) return 0.0;
  if (r.i = start; r.takeNoCase('w') && r.atEnd()) return std::numbers::pi;
  r.i = start;
  double sign = signOf(r);
  std::size_t numberStart = r.i;
  std::optional<double> deg = degreesText(r);
  if (!deg) return std::nullopt;
  // A d in the consumed text means degrees whatever unit says; without one, a g or r suffix
  // decides before unit does.
  bool marked = r.i > numberStart && text.substr(numberStart, r.i - numberStart).find_first_of("dD") != std::string_view::npos;
  double radians;
  if (marked) {
    radians = *deg * kRadiansPerDegree;
  } else if (r.takeNoCase('g')) {
    radians = *deg * kRadiansPerGrad;
  } else if (r.takeNoCase('r')) {
    radians = *deg;
  } else {
    radians = unit == kGrads ? *deg * kRadiansPerGrad : unit == kRadians ? *deg : *deg * kRadiansPerDegree;
  }
  if (!r.atEnd()) return std::nullopt;
  return wrapped(sign * radians);
}

}  // namespace trlvhost
