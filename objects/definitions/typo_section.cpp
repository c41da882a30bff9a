// The TYPO section: named parameter sets, each a BEGIN block of value lines.
#include <strings.h>

#include <cstring>
#include <optional>

#include "core/number_text.h"
#include "edapi.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Reads the TYPO section into the context's parameter sets and stops at the first faulty line.
// parseTypoSection finds the keyword, then TypoReader takes lines from the shared cursor: a
// block's first line is its name, the others assign values. The parameters must already be
// declared in the context, because types and kinds are looked up there. The result is 1 for a
// section read to its end or an absent one, and -1 for a fault.
bool beginsIgnoringCase(const std::string& line, const char* prefix) {
  return strncasecmp(line.c_str(), prefix, std::strlen(prefix)) == 0;
}

bool endsBlock(const std::string& line) {
  return beginsIgnoringCase(line, "BEGIN") || beginsIgnoringCase(line, "END_TYPO");
}

// The parameter that the stair rule made a constant: its values in a set are passed over.
bool isStairConstant(int number, int objectType) {
  return (objectType == kStairCutByRatio && number == 5) ||
         (objectType == kStairCutByRiser && number == 4);
}

class TypoReader {
 public:
  explicit TypoReader(ObjectContext& context)
      : m_context(context), m_unitFactor(setupNumber(setupvar::kUnitFactor)) {}

  int read() {
    std::string line;
    if (!nextLine(line)) return -1;
    // readSet leaves in line the BEGIN or END_TYPO that ended its block, so the loop tests that
    // line again instead of reading another.
    while (!beginsIgnoringCase(line, "END_TYPO")) {
      if (!beginsIgnoringCase(line, "BEGIN") || !readSet(line)) return -1;
    }
    return 1;
  }

 private:
  // A line that exists and is not empty.
  bool nextLine(std::string& line) {
    return readDefinitionLine(line, kWholeLineChars, *m_context.lines, true) != nullptr &&
           !line.empty();
  }

  // Reads a block after its BEGIN line; line becomes the line that ended it.
  bool readSet(std::string& line) {
    ParameterSet set;
    // The name is taken without the endsBlock test, so a set whose name starts with BEGIN is still
    // read as a name.
    if (!nextLine(set.name)) return false;
    while (true) {
      if (!nextLine(line)) return false;
      if (endsBlock(line)) break;
      if (!readValue(line, set)) return false;
    }
    // A set joins the context only when complete; sets stored before a later fault stay there.
    if (!assignsEveryParameter(set)) return false;
    m_context.parameterSets.push_back(std::move(set));
    return true;
  }

  bool readValue(const std::string& line, ParameterSet& set) {
    if (line[0] != '$') return false;
    std::string_view rest = std::string_view(line).substr(1);
    std::optional<int> number = scanInt(rest);
    std::size_t equals = line.find('=');
    if (!number || equals == std::string::npos) return false;
    // scanInt has moved rest past the number, so only blanks may stand before the equals sign. In
    // "$12 = 3.5" the search starts at index 3 and must stop at index 4.
    if (line.find_first_not_of(" \t", line.size() - rest.size()) != equals) return false;
    const ParameterRecord* declared = findParameter(*number, m_context.parameters);
    if (declared == nullptr) {
      acutPrintf("\nThe parameter %d is not defined in the VAR section", *number);
      return false;
    }
    // This comes before the kind test, which would refuse a constant as not user assigned.
    if (isStairConstant(*number, m_context.objectType)) return true;
    if (declared->kind != kUserAssigned) {
      acutPrintf("\nThe parameter %d is not an user assigned parameter", *number);
      return false;
    }
    // The copy brings the declared type and description along; value and text are cleared so that
    // the object's current ones don't enter the set.
    ParameterRecord value = *declared;
    value.value = 0.0;
    value.text.clear();
    if (!readAssigned(std::string_view(line).substr(equals), set.name, value)) return false;
    set.parameters.push_back(value);
    set.parameters.back().orderIndex = -1;
    set.parameters.back().workIndex = -1;
    set.parameters.back().selected = 0;
    return true;
  }

  // The value after the equals sign by the parameter's type.
  bool readAssigned(std::string_view fromEquals, const std::string& setName,
                    ParameterRecord& value) {
    char type = value.typeLetter;
    if (type == 'S') {
      // The cut at 2 passes the equals sign and the one character after it, the blank in "=
      // \"oak\"".
      if (fromEquals.size() < 2 || extractQuoted(value.text, fromEquals.substr(2)) == 0) {
        acutPrintf("\nParameter %d is not a correct text for the parameters set:%s",
                   value.number, setName.c_str());
        return false;
      }
      return true;
    }
    if (std::string_view("ABDIR").find(type) == std::string_view::npos) return true;
    std::string_view number = fromEquals.substr(1);
    std::optional<double> read = scanReal(number);
    if (!read) {
      acutPrintf("\nParameter %d is not a correct numeric value for the parameters set:%s",
                 value.number, setName.c_str());
      return false;
    }
    value.value = (type == 'D' || type == 'R') ? *read * m_unitFactor : *read;
    return true;
  }

  bool assignsEveryParameter(const ParameterSet& set) {
    for (const ParameterRecord& record : m_context.parameters) {
      if (record.kind == kUserAssigned && findParameter(record.number, set.parameters) == nullptr) {
        acutPrintf("\nParameters set %s missing parameter: %d", set.name.c_str(), record.number);
        return false;
      }
    }
    return true;
  }

  ObjectContext& m_context;
  double m_unitFactor;
};

}  // namespace

int parseTypoSection(ObjectContext& context) {
  // The old sets are cleared only once a section is found; without one they remain.
  if (!context.lines || findSection("TYPO", *context.lines, true) == 0) return 1;
  context.parameterSets.clear();
  return TypoReader(context).read();
}

}  // namespace trlv
