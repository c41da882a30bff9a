// Filling the line template of the openings extraction.
#include "rooms/schedules/extraction_line.h"

#include <cstdio>

namespace trlv {
namespace {

// Builds one output line in a single pass over the template, copying plain characters and putting
// a parameter's formatted value in place of each field, and derives a file name from a drawing
// name.
constexpr std::size_t kFieldChars = 6;

std::string fieldValue(const ParameterRecord& p, int decimals) {
  if (p.typeLetter == 'S') return p.text;
  char text[512];
  if (p.typeLetter == 'B' || p.typeLetter == 'I') {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(p.value));
  } else {
    std::snprintf(text, sizeof text, "%.*f", decimals, p.value);
  }
  return text;
}

}  // namespace

bool buildExtractionLine(std::string_view pattern, const ParameterList& parameters,
                         std::string& line) {
  line.clear();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '$') {
      line += pattern[i];
      continue;
    }
    if (pattern.size() - i - 1 < kFieldChars) return false;
    const std::string field(pattern.substr(i + 1, kFieldChars));
    int number = 0;
    int decimals = 0;
    // Both numbers are required: "$040.02" gives parameter 40 with 2 decimals, so a real 3.14159
    // is written as 3.14.
    if (std::sscanf(field.c_str(), "%d.%d", &number, &decimals) != 2) return false;
    const ParameterRecord* p = findParameter(number, parameters);
    if (p == nullptr) return false;
    line += fieldValue(*p, decimals);
    // Skips the field's characters; the loop's own increment passes the "$".
    i += kFieldChars;
  }
  return true;
}

std::string extractionFileName(const std::string& drawingName) {
  const std::size_t n = drawingName.size();
  // A name of four characters or fewer is kept whole, so the result is never empty through
  // cutting.
  if (n > 4 && drawingName[n - 4] == '.') return drawingName.substr(0, n - 4);
  return drawingName;
}

}  // namespace trlv
