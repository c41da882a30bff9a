// Numbers as drawing files write them: the C locale, whatever the process locale is, and
// reals with the shortest text that reads back to the same double.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host_text.h"

namespace trlvhost {

// The shortest text that parses back to exactly value, always with a decimal point or an
// exponent ("1.0", "0.1", "1e+300"). The value must be finite.
std::string formatReal(double value);

// The real in text (surrounding blanks and a leading '+' allowed); nullopt unless the whole
// text is one finite number.
std::optional<double> parseReal(std::string_view text);
// Whether parseReal takes text, found sooner for the plain decimals ("-12.5") files mostly
// hold.
bool isReal(std::string_view text);

// The integer in text (surrounding blanks and a leading '+' allowed); nullopt unless the whole
// text is one integer that fits.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace trlvhost
