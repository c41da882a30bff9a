// The VAR section: one parameter per line, classified by its first character.
#include <cctype>
#include <optional>
#include <vector>

#include "core/number_text.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Reads the VAR section into the context's parameter list, line by line from the shared cursor.
// VarReader follows include blocks as it goes and hands each line marked '#', '$' or '-' to
// readParameter, where a quote after the equals sign leads to readDeclaration and anything else to
// readComputed. The result is 0 at the line that ends the section, -1 when there is no section, no
// end or no readable number, and otherwise the number of the faulty parameter.
constexpr int kProgressiveLabelNumber = 11034;  // its value never comes from the file
constexpr std::size_t kLongestExpression = kWholeLineChars - 1;

// rest is a view into the line being read, so a VarLine must not outlive that string.
struct VarLine {
  char mark;  // '#', '$' or '-'
  int number;
  std::string_view rest;  // after "=" and its blanks
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

// What a user-assigned or constant declaration reads as; nothing when it is faulty.
std::optional<ParameterRecord> readDeclaration(const VarLine& line, bool useDefaults,
                                               double unitFactor, const ParameterList& list,
                                               int& orderIndex) {
  ParameterRecord fields;
  std::size_t used = extractQuoted(fields.description, line.rest);
  if (used == 0) return std::nullopt;
  // used counts from the opening quote, so the sum lands just after the closing one.
  std::string_view after = line.rest.substr(line.rest.find('"') + used);
  std::size_t digits = 0;
  while (digits < 2 && digits < after.size() && std::isdigit(after[digits])) ++digits;
  // One or two digits give the order index; without digits the caller's -1 stays. In
  // #7="Width"12D90 the index is 12, the type D and the default 90, held as 900 with a unit factor
  // of 10. A third digit would be taken as the type letter and refused.
  if (digits > 0) orderIndex = textToInt(after.substr(0, digits));
  after.remove_prefix(digits);
  if (after.empty()) return std::nullopt;
  char letter = after.front();
  after.remove_prefix(1);
  // Only a capital C declares a constant, and its quoted description is also its text; a small c
  // fails the type test below.
  if (letter == 'C') {
    fields.kind = kConstant;
    fields.typeLetter = 'S';
    fields.text = fields.description;
    return fields;
  }
  char type = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (std::string_view("ABDIRS").find(type) == std::string_view::npos) return std::nullopt;
  fields.kind = kUserAssigned;
  fields.typeLetter = type;
  // The letter's case carries a second meaning: D is an important parameter, d an ordinary one of
  // the same type.
  fields.important = std::isupper(static_cast<unsigned char>(letter)) ? 1 : 0;
  if (!useDefaults) {
    // The value is looked up by number in the current list, so reading the section again keeps it
    // rather than the file's default.
    getParameterValue(line.number, fields.value, fields.text, list);
  } else if (line.number == kProgressiveLabelNumber) {
    return fields;
  } else if (type == 'S') {
    if (extractQuoted(fields.text, after) == 0) return std::nullopt;
  } else {
    fields.value = textToReal(after);
    if (type == 'D' || type == 'R') fields.value *= unitFactor;
  }
  return fields;
}

// A computed parameter: the expression to a semicolon or the end of the line.
std::optional<ParameterRecord> readComputed(const VarLine& line, double unitFactor) {
  ParameterRecord fields;
  fields.kind = kComputed;
  fields.typeLetter = 'R';
  std::string_view expression = line.rest.substr(0, line.rest.find_first_of(";\n"));
  if (expression.size() > kLongestExpression) return std::nullopt;
  fields.description = expression;
  std::string_view rest = expression;
  std::optional<double> number = scanReal(rest);
  // The value is set here only for a '#' line that holds nothing but a number: 2.5 gives 25 with a
  // factor of 10, while 2.5*$3 leaves "*$3" over and is kept as text alone.
  if (line.mark == '#' && number && skipBlanks(rest).empty()) fields.value = *number * unitFactor;
  return fields;
}

bool orderIndexTaken(int orderIndex, int number, const ParameterList& list) {
  for (const ParameterRecord& record : list) {
    // The parameter's own record doesn't count, so declaring it again with the same index is no
    // clash.
    if (record.number != number && record.orderIndex == orderIndex) return true;
  }
  return false;
}

class VarReader {
 public:
  VarReader(bool useDefaults, ObjectContext& context)
      : m_useDefaults(useDefaults), m_context(context),
        m_unitFactor(setupNumber(setupvar::kUnitFactor)) {}

  int read() {
    DefinitionLines& lines = *m_context.lines;
    std::string line;
    while (readDefinitionLine(line, kWholeLineChars, lines, true) != nullptr) {
      // The cursor already stands on the next line, so the line just read is one before it.
      std::size_t index = lines.cursorLine - 1;
      // Include markers are tested before the line's content, so they are never parsed as
      // parameters. Open blocks form a stack because they can nest, and a block is popped at its
      // own end line.
      if (lines.includes.count(index) != 0) {
        m_openBlocks.push_back(index);
      } else if (!m_openBlocks.empty() && lines.includes[m_openBlocks.back()].end == index) {
        // Any line starting with a capital E ends the section, whatever follows the letter.
        m_openBlocks.pop_back();
      } else if (!line.empty() && line[0] == 'E') {
        return 0;
      } else if (!line.empty() && (line[0] == '#' || line[0] == '$' || line[0] == '-')) {
        if (std::optional<int> fault = readParameter(line)) return *fault;
      }
    }
    return -1;
  }

 private:
  // Nothing when the line was taken; otherwise what the section returns.
  std::optional<int> readParameter(const std::string& text) {
    std::string_view afterMark = std::string_view(text).substr(1);
    std::optional<int> number = scanInt(afterMark);
    if (!number) return -1;
    // A faulty parameter 0 would read as a section read to its end.
    int fault = *number == 0 ? -1 : *number;
    std::size_t equals = text.find('=');
    if (equals == std::string::npos) return fault;
    VarLine line{text[0], *number, skipBlanks(std::string_view(text).substr(equals + 1))};
    if (line.rest.empty()) return fault;
    int orderIndex = -1;
    std::optional<ParameterRecord> fields;
    if (line.rest.front() == '"') {
      markOpenBlockChanged();
      fields = readDeclaration(line, m_useDefaults, m_unitFactor, m_context.parameters,
                               orderIndex);
    } else {
      fields = readComputed(line, m_unitFactor);
    }
    if (!fields) return fault;
    // Parameters without an index all hold -1, so only indices from 0 up are checked for
    // duplicates.
    if (orderIndex >= 0 && orderIndexTaken(orderIndex, line.number, m_context.parameters)) {
      return fault;
    }
    fields->number = line.number;
    fields->scaled = line.mark == '#' ? 1 : 0;
    fields->trace = line.mark == '-' ? 1 : 0;
    setParameter(*fields, m_context.parameters)->orderIndex = orderIndex;
    return std::nullopt;
  }

  // A declaration inside an include block: the included file holds a default that may be
  // remembered, so the block is written back with it.
  void markOpenBlockChanged() {
    if (m_openBlocks.empty()) return;
    std::string& marker = m_context.lines->lines[m_openBlocks.back()];
    // The size test keeps the write inside a marker too short to hold the flag.
    if (marker.size() > kIncludeChangedFlag) marker[kIncludeChangedFlag] = '1';
  }

  bool m_useDefaults;
  ObjectContext& m_context;
  double m_unitFactor;
  std::vector<std::size_t> m_openBlocks;  // begin markers of the blocks being read
};

}  // namespace

int parseVarSection(bool useDefaults, ObjectContext& context) {
  // Unlike TYPO, an absent VAR section is a fault.
  if (!context.lines || findSection("VAR", *context.lines, true) == 0) return -1;
  return VarReader(useDefaults, context).read();
}

}  // namespace trlv
