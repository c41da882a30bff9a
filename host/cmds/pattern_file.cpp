// Reading .pat files and turning their families into hatch pattern lines.
#include "cmds/pattern_file.h"

#include <strings.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>

#include "platform/host_text.h"

namespace trlvhost {
namespace {

// Reads hatch patterns from text files and computes the lines a hatch is drawn with. findPattern
// chooses the file, and readPatternFile scans it for one header and hands the lines below it to
// parseFamily. hatchPatternLines then applies a hatch's scale and angle to the parsed families.
// Failures travel as a PatternError inside the lookup, so the pattern is to be used only when ok()
// holds.
constexpr const char* kDefaultPatternFile = "acadiso.pat";
// Numbers of a family line before its dashes: angle, origin x and y, the two deltas.
constexpr std::size_t kFamilyFields = 5;

std::string trimmed(std::string_view text) { return std::string(trimBlanks(text)); }

std::optional<double> parseNumber(std::string field) {
  field = trimmed(field);
  // from_chars takes a leading minus but no plus, so "+45" would fail without this.
  if (!field.empty() && field[0] == '+') field.erase(0, 1);
  double value = 0.0;
  const char* end = field.data() + field.size();
  auto [ptr, ec] = std::from_chars(field.data(), end, value);
  // The whole field must be used up: "12x" stops before the x and is refused.
  if (field.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<PatternFamily> parseFamily(const std::string& line) {
  std::vector<double> numbers;
  std::size_t start = 0;
  // The <= lets the loop see the empty field after a trailing comma: "0,0,0,0,1," reaches start
  // 10, equal to the size, and is refused as a bad line.
  while (start <= line.size()) {
    std::size_t comma = line.find(',', start);
    std::string field = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::optional<double> value = parseNumber(field);
    if (!value) return std::nullopt;
    numbers.push_back(*value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (numbers.size() < kFamilyFields) return std::nullopt;
  PatternFamily family;
  family.angleDegrees = numbers[0];
  family.origin = AcGePoint2d(numbers[1], numbers[2]);
  family.deltaAlong = numbers[3];
  family.deltaAcross = numbers[4];
  // Whatever follows the fifth number is a dash; with exactly five numbers dashes stays empty.
  family.dashes.assign(numbers.begin() + kFamilyFields, numbers.end());
  return family;
}

bool isComment(const std::string& line) { return line.empty() || line[0] == ';'; }

// "*NAME, description": the name and the description.
std::pair<std::string, std::string> splitHeader(const std::string& line) {
  std::size_t comma = line.find(',');
  // The name starts after the star, hence comma - 1 as its length: in "*ANSI31, Iron" the comma is
  // at 7 and six characters are taken.
  std::string name = trimmed(line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1));
  std::string description = comma == std::string::npos ? "" : trimmed(line.substr(comma + 1));
  return {name, description};
}

}  // namespace

PatternLookup readPatternFile(const std::string& path, const std::string& name) {
  PatternLookup result;
  result.file = path;
  std::ifstream in(path);
  if (!in) {
    result.why = PatternError::FileNotFound;
    return result;
  }
  std::string raw;
  int number = 0;
  bool inPattern = false;
  while (std::getline(in, raw)) {
    ++number;
    std::string line = trimmed(raw);
    if (isComment(line)) continue;
    if (line[0] == '*') {
      // The next header ends the wanted pattern, so a second definition of the same name further
      // down is not read.
      if (inPattern) break;
      auto [header, description] = splitHeader(line);
      inPattern = strcasecmp(header.c_str(), name.c_str()) == 0;
      if (inPattern) result.pattern = {header, description, {}};
      continue;
    }
    // Lines of other patterns are skipped unparsed, so a malformed one among them does not fail
    // this lookup.
    if (!inPattern) continue;
    std::optional<PatternFamily> family = parseFamily(line);
    if (!family) {
      result.why = PatternError::BadLine;
      result.line = number;
      return result;
    }
    result.pattern.families.push_back(*family);
  }
  // The name is set only when the header matched, so it serves as the found mark.
  if (result.pattern.name.empty()) result.why = PatternError::NotInFile;
  return result;
}

PatternLookup findPattern(const std::string& name) {
  std::string path;
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  if (services->findFile(path, (name + ".pat").c_str()) == Acad::eOk) {
    PatternLookup own = readPatternFile(path, name);
    // Only a missing header leads on to the default file; a bad line in the pattern's own file is
    // reported, not hidden by a definition found elsewhere.
    if (own.why != PatternError::NotInFile) return own;
  }
  if (services->findFile(path, kDefaultPatternFile) != Acad::eOk) {
    PatternLookup missing;
    missing.why = PatternError::FileNotFound;
    return missing;
  }
  return readPatternFile(path, name);
}

std::vector<std::string> patternNames(const std::string& path) {
  std::vector<std::string> names;
  std::ifstream in(path);
  std::string raw;
  while (std::getline(in, raw)) {
    std::string line = trimmed(raw);
    if (!line.empty() && line[0] == '*') names.push_back(splitHeader(line).first);
  }
  return names;
}

std::vector<HatchPatternLine> hatchPatternLines(const PatternDefinition& pattern, double scale,
                                                double angle, bool isDouble) {
  std::vector<HatchPatternLine> lines;
  auto add = [&](const PatternFamily& family, double turn) {
    // Angles are in degrees in the file and in radians from here on: a family at 45 with a turn of
    // pi/2 runs at 135 degrees.
    double lineAngle = family.angleDegrees * std::numbers::pi / 180.0 + turn;
    AcGeVector2d along(std::cos(lineAngle), std::sin(lineAngle));
    AcGeVector2d across(-along.y, along.x);
    AcGeVector2d origin = AcGeVector2d(family.origin.x, family.origin.y) * scale;
    // The origin is given in the pattern's axes, so it turns by the hatch's angle alone; the
    // deltas below follow the line's own direction and use the full line angle.
    AcGeVector2d turnedOrigin(origin.x * std::cos(turn) - origin.y * std::sin(turn),
                              origin.x * std::sin(turn) + origin.y * std::cos(turn));
    HatchPatternLine line;
    line.angle = lineAngle;
    line.base = AcGePoint2d(turnedOrigin.x, turnedOrigin.y);
    // With line angle 0, deltas 0 and 3 and scale 2, the next parallel line lies at (0, 6).
    line.offset = (along * family.deltaAlong + across * family.deltaAcross) * scale;
    for (double dash : family.dashes) line.dashes.push_back(dash * scale);
    lines.push_back(std::move(line));
  };
  for (const PatternFamily& family : pattern.families) add(family, angle);
  if (isDouble) {
    // The turned copies follow all the first lines, so family i of n appears at i and again at n +
    // i.
    for (const PatternFamily& family : pattern.families) add(family, angle + std::numbers::pi / 2);
  }
  return lines;
}

}  // namespace trlvhost
