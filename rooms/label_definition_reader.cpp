// Reading UA_DEF.DLC. Two readers, as the program has always had them: the whole collection
// for the definition dialogs, which drops what it cannot read, and the one definition of a
// model for labelling, which reports a fault.
#include <optional>
#include <string_view>

#include "core/text_helpers.h"
#include "rooms/label_definitions.h"

namespace trlv {
namespace {

constexpr std::string_view kEndLine = "[END]";
constexpr std::string_view kFreeTextWord = "T_EDIT";
constexpr std::string_view kListWord = "T_LIST";

// The lines in order; next() is nullopt past the last.
class LineCursor {
 public:
  explicit LineCursor(const std::vector<std::string>& lines) : m_lines(lines) {}
  std::optional<std::string_view> next() {
    if (m_next >= m_lines.size()) return std::nullopt;
    return std::string_view(m_lines[m_next++]);
  }
  // The index of the line next() gives next.
  std::size_t position() const { return m_next; }

 private:
  const std::vector<std::string>& m_lines;
  std::size_t m_next = 0;
};

// count lines taken as values; false when the file ends first.
bool readValueLines(LineCursor& cursor, int count, std::vector<std::string>& values) {
  for (int i = 0; i < count; ++i) {
    auto value = cursor.next();
    if (!value) return false;
    values.emplace_back(*value);
  }
  return true;
}

// How reading one field of the full reader ended.
enum class FieldRead { Append, Drop, FileEnded };

// The values of a list field: the count line (0 when it holds no number), then that many
// lines; a negative count drops the field.
FieldRead readListValues(LineCursor& cursor, CDefEti& field) {
  auto countLine = cursor.next();
  if (!countLine) return FieldRead::FileEnded;
  int count = leadingInteger(*countLine).value_or(0);
  if (count < 0) return FieldRead::Drop;
  return readValueLines(cursor, count, field.values) ? FieldRead::Append : FieldRead::FileEnded;
}

// One field after its token line: kind, prompt and, for a list, its values.
FieldRead readField(LineCursor& cursor, CDefEti& field) {
  auto kindLine = cursor.next();
  if (!kindLine) return FieldRead::FileEnded;
  field.kind = equalsNoCase(*kindLine, kFreeTextWord) ? CDefEti::kFreeText : CDefEti::kList;
  auto prompt = cursor.next();
  if (!prompt) return FieldRead::FileEnded;
  field.prompt = *prompt;
  return field.kind == CDefEti::kFreeText ? FieldRead::Append : readListValues(cursor, field);
}

// The fields of a definition up to its "[END]"; false when the file ends first.
bool readFields(LineCursor& cursor, CArrayDefEti& definition) {
  while (auto line = cursor.next()) {
    if (*line == kEndLine) return true;
    if (!line->starts_with('$')) continue;
    CDefEti field;
    field.setToken(std::string(*line));
    FieldRead read = readField(cursor, field);
    if (read == FieldRead::FileEnded) return false;
    if (read == FieldRead::Append) definition.push_back(std::move(field));
  }
  return false;
}

}  // namespace

CArrayUnitaAmb parseLabelDefinitions(const std::vector<std::string>& lines,
                                     std::vector<LabelDefinitionSpan>* spans) {
  CArrayUnitaAmb definitions;
  LineCursor cursor(lines);
  while (auto line = cursor.next()) {
    if (!line->starts_with('[')) continue;
    const std::size_t first = cursor.position() - 1;
    CArrayDefEti definition;
    std::string_view name = line->substr(1);
    definition.name = name.substr(0, name.find(']'));
    auto caption = cursor.next();
    if (!caption) break;
    definition.caption = *caption;
    if (!readFields(cursor, definition)) break;
    if (definition.empty()) continue;
    definitions.push_back(std::move(definition));
    if (spans != nullptr) spans->push_back({first, cursor.position()});
  }
  return definitions;
}

namespace {

// The prompt and, for a list, the count and values of a field whose kind word was read;
// false when a line is missing or the count is not a number.
bool readKindField(LineCursor& cursor, CDefEti& field) {
  auto prompt = cursor.next();
  if (!prompt) return false;
  field.prompt = *prompt;
  if (field.kind == CDefEti::kFreeText) return true;
  auto countLine = cursor.next();
  auto count = countLine ? leadingInteger(*countLine) : std::nullopt;
  return count && readValueLines(cursor, *count, field.values);
}

// The fields of the one-definition reader: a kind word takes the token of the last "$" line;
// other lines are passed over.
DefinitionRead readDefinitionBody(LineCursor& cursor, CArrayDefEti& definition) {
  CDefEti current;
  while (auto line = cursor.next()) {
    if (startsWithNoCase(*line, kEndLine)) return DefinitionRead::Read;
    if (line->starts_with('$')) {
      auto number = leadingInteger(line->substr(1));
      if (!number) return DefinitionRead::Malformed;
      current.token = *line;
      current.number = *number;
      continue;
    }
    bool freeText = equalsNoCase(*line, kFreeTextWord);
    if (!freeText && !equalsNoCase(*line, kListWord)) continue;
    CDefEti field = current;
    field.kind = freeText ? CDefEti::kFreeText : CDefEti::kList;
    if (!readKindField(cursor, field)) return DefinitionRead::Malformed;
    definition.push_back(std::move(field));
  }
  return DefinitionRead::Malformed;
}

}  // namespace

DefinitionRead parseLabelDefinition(const std::vector<std::string>& lines,
                                    const std::string& model, CArrayDefEti& definition) {
  definition.clear();
  definition.name.clear();
  definition.caption.clear();
  std::string header = "[" + model + "]";
  LineCursor cursor(lines);
  while (auto line = cursor.next()) {
    if (!equalsNoCase(*line, header)) continue;
    definition.name = model;
    auto caption = cursor.next();
    if (!caption) return DefinitionRead::Malformed;
    definition.caption = *caption;
    return readDefinitionBody(cursor, definition);
  }
  return DefinitionRead::NotDefined;
}

}  // namespace trlv
