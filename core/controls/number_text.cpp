// Leading numbers of texts.
#include "core/controls/number_text.h"

#include <charconv>
#include <limits>

namespace trlv {

namespace {

// What the platform answers for a number too large or too small for a real: infinity for a
// large one, 0 for one that underflows (a negative exponent).
double outOfRange(std::string_view number) {
  std::size_t exponent = number.find_first_of("eE");
  bool underflow = exponent != std::string_view::npos && exponent + 1 < number.size() &&
                   number[exponent + 1] == '-';
  return underflow ? 0.0 : std::numeric_limits<double>::infinity();
}

}  // namespace

double leadingReal(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return 0.0;
  text.remove_prefix(first);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A second sign is no number; from_chars would take it.
  if (text.empty() || text.front() == '+' || text.front() == '-') return 0.0;
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::invalid_argument) return 0.0;
  if (ec == std::errc::result_out_of_range) value = outOfRange(text.substr(0, end - text.data()));
  return negative ? -value : value;
}

}  // namespace trlv
