// Finding a hatch pattern: its own file NAME.pat, or its definition in acadiso.pat.
#pragma once

#include <string>

namespace trlv {

inline constexpr const char* kStandardPatternFile = "acadiso.pat";

// [main thread] True with path set to the pattern's own file when NAME.pat is on the support
// path. Otherwise, when acadiso.pat is there: true with its path, and when check is set only
// if a line of it begins with "*" and the name (letter case ignored; a prefix test, so ANSI3
// is found in "*ANSI31,"). False when neither file is found.
bool findHatchPattern(const std::string& name, std::string& path, bool check);

// True when a line of the pattern file begins with "*" and the name (the prefix test above).
bool patternFileDefines(const std::string& path, const std::string& name);

}  // namespace trlv
