// COM, TABELLE, DCHANDSTAIR and DCHANDRAIL: quantity components, the parameters of the
// generic schedule, and the handrail data of stair objects.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "edapi.h"
#include "core/number_text.h"
#include "objects/definitions/section_points.h"
#include "objects/draw/draw_readers.h"
#include "objects/placement/placement_sections.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Parses the component, schedule and handrail sections into the context. The VAR parameters must
// be loaded first, since COM replaces $ numbers by their values and TABELLE checks its numbers
// against them. DCHANDSTAIR fills context.handrails, and applyDchandrailSection later copies one
// of those records into parameters, rotation and insertion point, so it has to run after it. Each
// parser clears its own list first, and lists are filled from the front, so the last entry read
// comes first.
constexpr int kUnitRatioVar = 13;       // SRAPPORTO_UM
constexpr int kQuantityDigitsVar = 16;  // CIFRE_COMPUTO
constexpr int kHandrailGroups = 6;
constexpr int kHandrailLines = 5;

bool readWholeLine(ObjectContext& context, std::string& line) {
  return readDefinitionLine(line, kWholeLineChars, *context.lines, true) != nullptr;
}

// "$" and a number at the start of the line.
bool dollarNumber(const std::string& line, int& number) {
  // A digit must follow the $ directly, so a sign or a space there makes the line invalid.
  if (line.size() < 2 || line[0] != '$' || !std::isdigit(static_cast<unsigned char>(line[1]))) {
    return false;
  }
  number = textToInt(line.c_str() + 1);
  return true;
}

std::string formatValue(const ParameterRecord& record, double value) {
  int digits = static_cast<int>(setupNumber(kQuantityDigitsVar));
  char text[64];
  if (record.typeLetter == 'I' || record.typeLetter == 'i') {
    std::snprintf(text, sizeof text, "%.*lf", 0, value);
  } else if (record.typeLetter == 'A' || record.typeLetter == 'a') {
    std::snprintf(text, sizeof text, "%.*lf", digits, value);
  } else {
    std::snprintf(text, sizeof text, "%.*lf", digits, value * setupNumber(kUnitRatioVar));
  }
  return text;
}

HandrailData handrailOf(const Point3 (&g)[kHandrailGroups]) {
  HandrailData data;
  // These positions are relied on elsewhere: the handrail groups reorder them by index, and
  // applyDchandrailSection takes indexes 0, 1, 2, 3, 5 and 6.
  data.values = {g[0].x, g[0].y, g[0].z, g[2].y, g[2].z, g[1].z, g[2].x};
  data.points = {g[1], g[3], g[4], g[5]};
  return data;
}

}  // namespace

int substituteComValues(const std::string& text, std::string& result,
                        const ObjectContext& context) {
  result.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A $ without a digit after it is ordinary text and is copied.
    if (text[i] != '$' || i + 1 >= text.size() ||
        !std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      result.push_back(text[i]);
      continue;
    }
    char* end = nullptr;
    int number = static_cast<int>(std::strtol(text.c_str() + i + 1, &end, 10));
    double value = 0.0;
    std::string parameterText;
    const ParameterRecord* record =
        getParameterValue(number, value, parameterText, context.parameters);
    // An unknown parameter fails the whole text; result may already hold the part before it.
    if (record == nullptr) return 0;
    if (!parameterText.empty()) {
      // A text parameter replaces everything gathered so far, and the rest of the source text is
      // not read.
      result = "*" + parameterText;
      return 1;
    }
    result += formatValue(*record, value);
    // The loop adds one, so i stops on the last digit: for "$12+" end is at 3, i becomes 2 and the
    // next character read is the plus sign.
    i = static_cast<std::size_t>(end - text.c_str()) - 1;
  }
  return 1;
}

int parseComSection(ObjectContext& context) {
  context.components.clear();
  if (!findSectionAnew(context, "COM")) return 1;
  for (;;) {
    ComponentTriple triple;
    std::string text1, text2;
    if (!readWholeLine(context, triple.code)) return -1;
    // The end word is looked for only where a code is expected, so a component must have all three
    // of its lines. The comparison is case-sensitive, unlike the search for the section.
    if (startsWith(triple.code, "END_COM")) return 1;
    // Both lines are read before any substitution, and a failure in either returns -1 while
    // earlier components stay in the list.
    if (!readWholeLine(context, text1) || !readWholeLine(context, text2) ||
        substituteComValues(text1, triple.text1, context) == 0 ||
        substituteComValues(text2, triple.text2, context) == 0) {
      return -1;
    }
    context.components.insert(context.components.begin(), std::move(triple));
  }
}

int parseTabelleSection(ObjectContext& context) {
  context.scheduleParameters.clear();
  if (!findSectionAnew(context, "TABELLE")) return 1;
  std::string line;
  while (readWholeLine(context, line)) {
    if (startsWith(line, "END_TABELLE")) return 1;
    int number = 0;
    if (!dollarNumber(line, number)) return -1;
    // An unknown number only brings a message; it is still added to the schedule.
    if (findParameter(number, context.parameters) == nullptr) {
      acutPrintf("\nYou are using a variable in section TABELLE not present in section VAR");
    }
    context.scheduleParameters.insert(context.scheduleParameters.begin(), number);
  }
  // Reached when the lines end before END_TABELLE.
  return -1;
}

int parseDchandstairSection(ObjectContext& context) {
  context.handrails.clear();
  if (!findSectionAnew(context, "DCHANDSTAIR")) return 1;
  std::string line;
  while (readWholeLine(context, line)) {
    // The shorter prefix accepts END_DCHANDSTAIR as well as any other ending after END_DCHAND.
    if (startsWith(line, "END_DCHAND")) return 1;
    if (!startsWith(line, "BEGIN")) return -1;
    Point3 groups[kHandrailGroups];
    for (Point3& group : groups) {
      if (readPointGroup(group, context) != 1) return -1;
    }
    // Moves past the line of the last group, so that the next read finds BEGIN or the end word.
    if (!skipToNextLine(*context.lines)) return -1;
    context.handrails.insert(context.handrails.begin(), handrailOf(groups));
  }
  return -1;
}

int applyDchandrailSection(ObjectContext& context) {
  // Without records the result is 0, whereas a missing section below is 1 and changes nothing.
  if (context.handrails.empty()) return 0;
  if (!findSectionAnew(context, "DCHANDRAIL")) return 1;
  const HandrailData& first = context.handrails.front();
  // Index 4 is not passed on; the fifth line of the section receives index 5, the z of the second
  // group.
  const double values[kHandrailLines] = {first.values[0], first.values[1], first.values[2],
                                         first.values[3], first.values[5]};
  int numbers[kHandrailLines];
  // All five numbers are read before the first value is set, so a bad line leaves parameters,
  // rotation and insertion point as they were.
  for (int& number : numbers) {
    std::string line;
    if (!readWholeLine(context, line) || !dollarNumber(line, number)) return 0;
  }
  for (int k = 0; k < kHandrailLines; ++k) setSystemValue(numbers[k], values[k], context.parameters);
  context.rotation = first.values[6];
  context.insertionPoint = first.points[0];
  return 1;
}

}  // namespace trlv
