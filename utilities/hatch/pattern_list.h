// The names of the hatch patterns the user can choose: those of the host's acadiso.pat, then
// the pattern files of the program data folder, then those of its "pat" subfolder.
#pragma once

#include "core/geometry/string_arrays.h"

namespace trlv {

// [main thread] names becomes, in this order and neither sorted nor made unique: every name
// of a line of acadiso.pat (found on the support path) that begins with "*", up to the first
// comma, trailing blanks removed; the file names without extension of the *.pat files of the
// program data folder as the file system lists them; only when that folder has one, those of
// its subfolder "pat".
void buildPatternList(StringArray& names);

// The pattern name a line of a pattern file defines: false for a line not beginning with "*".
bool patternLineName(const std::string& line, std::string& name);

}  // namespace trlv
