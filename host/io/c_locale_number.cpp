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

std::optional<std::int64_t> parseInteger(std::string_view text) {
  return parseWhole<std::int64_t>(text);
}

}  // namespace trlvhost
