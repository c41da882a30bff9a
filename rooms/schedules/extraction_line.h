// The line template of the openings extraction: "$" and six characters read as
// "<parameter>.<decimals>" is a field, every other character is copied.
#pragma once

#include <string>
#include <string_view>

#include "objects/parameters/parameters.h"

namespace trlv {

inline constexpr const char* kExtractionTemplate = "TRLVABC.DEX";
// Only so much of the template's first line is read.
inline constexpr std::size_t kExtractionTemplateChars = 257;

// The template with each field replaced by its parameter's value: B and I truncated to an
// integer, S the text, any other type with the field's decimals. False, with the line as far
// as it came, when a field does not read or names no parameter.
bool buildExtractionLine(std::string_view pattern, const ParameterList& parameters,
                         std::string& line);

// The drawing name less its extension of three letters ("plan.dwg" gives "plan").
std::string extractionFileName(const std::string& drawingName);

}  // namespace trlv
