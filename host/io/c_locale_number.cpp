// Locale-independent number formatting and parsing through <charconv>.
#include "io/c_locale_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace trlvhost {

std::string formatReal(double value) {
  char buffer[64];
  std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

namespace {

// The text to hand to from_chars: trimmed, without a leading '+' (which it refuses).
std::string_view numberBody(std::string_view text) {
  text = trimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
  text = numberBody(text);
  if (text.empty()) return std::nullopt;
  T value{};
  std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> parseReal(std::string_view text) {
  std::optional<double> value = parseWhole<double>(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Group codes and most integers of a file are a few digits: read here as from_chars reads
// them, which takes the others.
// Digits, with one point between digits and a minus before them: a finite number whatever the
// digits when this short. Any other form is left to parseReal.
bool isReal(std::string_view text) {
  constexpr std::size_t kPlainLength = 24;
  std::string_view body = numberBody(text);
  if (!body.empty() && body.front() == '-') body.remove_prefix(1);
  if (body.empty() || body.size() > kPlainLength) return parseReal(text).has_value();
  bool point = false;
  bool digitBefore = false;
  for (char c : body) {
    bool digit = c >= '0' && c <= '9';
    if (!digit && !(c == '.' && digitBefore && !point)) return parseReal(text).has_value();
    point = point || c == '.';
    digitBefore = digit;
  }
  return digitBefore || parseReal(text).has_value();
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  constexpr std::size_t kSafeDigits = 18;  // below the int64 maximum whatever the digits
  std::string_view body = numberBody(text);
  bool negative = !body.empty() && body.front() == '-';
  std::string_view digits = body.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > kSafeDigits) return parseWhole<std::int64_t>(text);
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace trlvhost
