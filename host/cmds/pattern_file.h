// Hatch pattern files (.pat): a "*NAME, description" header, then one line per family of
// parallel lines "angle, x-origin, y-origin, delta-x, delta-y [, dashes...]". A pattern is
// looked up in its own file NAME.pat on the support path first, then in "acadiso.pat".
#pragma once

#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

// One family as the file gives it: deltas along and across the lines, in pattern units.
struct PatternFamily {
  double angleDegrees = 0.0;
  AcGePoint2d origin;
  double deltaAlong = 0.0;
  double deltaAcross = 0.0;
  std::vector<double> dashes;
};

struct PatternDefinition {
  std::string name;
  std::string description;
  std::vector<PatternFamily> families;
};

enum class PatternError { None, FileNotFound, NotInFile, BadLine };

struct PatternLookup {
  PatternDefinition pattern;
  PatternError why = PatternError::None;
  std::string file;  // the file read (empty when none was found)
  int line = 0;      // BadLine: the line number in that file
  bool ok() const { return why == PatternError::None; }
};

// Reads the pattern name (case-insensitive) from the file at path.
PatternLookup readPatternFile(const std::string& path, const std::string& name);
// [main thread] Finds and reads the pattern on the support path as described above.
PatternLookup findPattern(const std::string& name);
// The names of the patterns a file defines, in file order (empty when it cannot be read).
std::vector<std::string> patternNames(const std::string& path);

// The families turned into a hatch's pattern lines: scaled and turned by the hatch's scale and
// angle (radians); a double hatch adds each family again a quarter turn further.
std::vector<HatchPatternLine> hatchPatternLines(const PatternDefinition& pattern, double scale,
                                                double angle, bool isDouble);

}  // namespace trlvhost
