// Reading numbers from the beginning of texts, as the platform's C routines read them
// (scanf's %d and %lf, atoi, atof): leading blanks skipped, an optional sign, the longest
// number that follows. Always in the C locale.
#pragma once

#include <optional>
#include <string_view>

namespace trlv {

// The real at the start of text, consumed from it; none (text untouched) when it does not
// begin with one. A number too large for a real gives an infinity, one too small 0.
std::optional<double> scanReal(std::string_view& text);
// The integer at the start of text, consumed from it; none (text untouched) when it does not
// begin with one. Values beyond the range of int are held at its ends.
std::optional<int> scanInt(std::string_view& text);

// The value truncated toward zero; none when it is not finite or lies beyond the range of
// int (a conversion that C++ leaves undefined).
std::optional<int> truncatedInt(double value);

// The real at the start of text when it is finite: none when the text does not begin with a
// number or begins with one that is not ("nan", "inf", or one too large for a real). The one
// reader of reals typed by users or read from files, so that no such value gets in.
std::optional<double> finiteReal(std::string_view text);
// finiteReal's value, or fallback when there is none.
double finiteRealOr(std::string_view text, double fallback);
// The text as one finite real, blanks before it allowed and nothing after it (strtod with its
// end checked); none otherwise.
std::optional<double> finiteRealToken(std::string_view text);

// The number at the start of the text, 0 when there is none (atof, atoi).
double textToReal(std::string_view text);
int textToInt(std::string_view text);

}  // namespace trlv
