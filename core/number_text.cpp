// Leading numbers of texts.
#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace trlv {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

// The text from its first character that is no blank.
std::string_view skipBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// What the C routines answer for a number too large or too small for a real: infinity for a
// large one, 0 for one that underflows (a negative exponent).
double outOfRange(std::string_view number) {
  std::size_t exponent = number.find_first_of("eE");
  bool underflow = exponent != std::string_view::npos && exponent + 1 < number.size() &&
                   number[exponent + 1] == '-';
  return underflow ? 0.0 : std::numeric_limits<double>::infinity();
}

// The sign at the start of the text, consumed; true for a minus.
bool takeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

}  // namespace

std::optional<double> scanReal(std::string_view& text) {
  std::string_view rest = skipBlanks(text);
  bool negative = takeSign(rest);
  // A second sign is no number (from_chars would take a minus).
  if (rest.empty() || rest.front() == '+' || rest.front() == '-') return std::nullopt;
  double value = 0.0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (ec == std::errc::invalid_argument) return std::nullopt;
  std::size_t length = static_cast<std::size_t>(end - rest.data());
  if (ec == std::errc::result_out_of_range) value = outOfRange(rest.substr(0, length));
  text = rest.substr(length);
  return negative ? -value : value;
}

std::optional<int> scanInt(std::string_view& text) {
  std::string_view rest = skipBlanks(text);
  bool negative = takeSign(rest);
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == 0) return std::nullopt;
  long long value = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + digits, value);
  (void)end;  // the digits were counted above
  if (ec == std::errc::result_out_of_range) value = std::numeric_limits<long long>::max();
  if (negative) value = -value;
  text = rest.substr(digits);
  constexpr long long lowest = std::numeric_limits<int>::min();
  constexpr long long highest = std::numeric_limits<int>::max();
  return static_cast<int>(value < lowest ? lowest : value > highest ? highest : value);
}

std::optional<double> finiteReal(std::string_view text) {
  std::optional<double> value = scanReal(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

double finiteRealOr(std::string_view text, double fallback) { return finiteReal(text).value_or(fallback); }

std::optional<double> finiteRealToken(std::string_view text) {
  std::optional<double> value = scanReal(text);
  if (!value || !std::isfinite(*value) || !text.empty()) return std::nullopt;
  return value;
}

double textToReal(std::string_view text) { return scanReal(text).value_or(0.0); }

int textToInt(std::string_view text) { return scanInt(text).value_or(0); }

std::optional<int> truncatedInt(double value) {
  const double whole = std::trunc(value);
  // Both ends are exact doubles; NaN fails both tests.
  if (!(whole >= static_cast<double>(std::numeric_limits<int>::min()) &&
        whole <= static_cast<double>(std::numeric_limits<int>::max())))
    return std::nullopt;
  return static_cast<int>(whole);
}

}  // namespace trlv
