// The room label definitions in memory, their file on the support path and its text.
#include "rooms/label_definitions.h"

#include <algorithm>

#include "core/geometry/support_files.h"
#include "core/support_save.h"
#include "core/text_file.h"
#include "core/text_helpers.h"

namespace trlv {

// Keeps one file's label definitions in memory and turns them back into text so that unedited
// parts come out as they were read. load cuts the file into consecutive stretches, one per
// definition plus the text between them. fileText, whose result save writes, walks those stretches
// and pairs them by name with the collection. Edits and removals touch the collection alone, so
// the stretches remain the record of what was loaded.
void CDefEti::setToken(const std::string& text) {
  token = text;
  // An empty text has no first character to skip, and substr(1) on it would throw. "$12" gives 12,
  // "$" alone gives 72.
  number = leadingInteger(std::string_view(text).substr(text.empty() ? 0 : 1))
               .value_or(kDefaultNumber);
}

bool sameDefinition(const CArrayDefEti& a, const CArrayDefEti& b) {
  auto sameField = [](const CDefEti& x, const CDefEti& y) {
    return x.token == y.token && x.kind == y.kind && x.prompt == y.prompt && x.values == y.values;
  };
  // This form of std::equal also fails when the field counts differ. The entered value is left
  // out, so filling in a label does not make its definition count as changed.
  return a.name == b.name && a.caption == b.caption &&
         std::equal(a.begin(), a.end(), b.begin(), b.end(), sameField);
}

bool CArrayUnitaAmb::load(const char* fileName) {
  clear();
  m_read.clear();
  m_bytes.clear();
  auto path = findSupportFile(fileName);
  if (!path) return false;
  auto file = readTextFileLines(*path, kLabelDefinitionLineLength);
  if (!file) return false;
  std::vector<LabelDefinitionSpan> spans;
  static_cast<std::vector<CArrayDefEti>&>(*this) = parseLabelDefinitions(file->lines, &spans);
  std::size_t kept = 0;  // the bytes of the file already in a stretch
  auto keepUpTo = [&](std::size_t stop, const CArrayDefEti& read) {
    // Stretches meet without gap or overlap: with 80 kept, a stop at 120 stores bytes 80 to 119. A
    // stop already reached, as between adjacent definitions, stores nothing.
    if (stop > kept) m_read.push_back({read, file->text(kept, stop)});
    kept = std::max(kept, stop);
  };
  for (std::size_t i = 0; i < spans.size(); ++i) {
    keepUpTo(file->lineStart[spans[i].first], CArrayDefEti());
    keepUpTo(file->lineStop(spans[i].end - 1), (*this)[i]);
  }
  keepUpTo(file->bytes.size(), CArrayDefEti());
  m_bytes = std::move(file->bytes);
  return !empty();
}

bool CArrayUnitaAmb::save(const char* fileName) const {
  auto path = findSupportFile(fileName);
  return path && saveSupportFile(*path, fileText());
}

std::string CArrayUnitaAmb::fileText() const {
  std::vector<bool> written(size(), false);
  // Skipping entries already written pairs definitions of the same name with their stretches in
  // order.
  auto unwritten = [&](const std::string& definitionName) {
    for (std::size_t i = 0; i < size(); ++i) {
      if (!written[i] && (*this)[i].name == definitionName) return static_cast<int>(i);
    }
    return -1;
  };
  std::string text;
  std::string asRead;
  for (const LabelFileStretch& stretch : m_read) {
    asRead += stretch.text;
    if (stretch.read.empty()) {
      text += stretch.text;
      continue;
    }
    int index = unwritten(stretch.read.name);
    if (index < 0) continue;  // removed in the dialog
    written[index] = true;
    const CArrayDefEti& now = (*this)[index];
    text += sameDefinition(now, stretch.read) ? stretch.text : formatLabelDefinition(now);
  }
  for (std::size_t i = 0; i < size(); ++i) {
    if (written[i]) continue;
    // The last stretch may lack a line feed, and a new "[name]" must start its own line.
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += formatLabelDefinition((*this)[i]);
  }
  return text == asRead ? m_bytes : text;
}

int CArrayUnitaAmb::findByName(const std::string& definitionName) const {
  auto found = std::find_if(begin(), end(), [&](const CArrayDefEti& definition) {
    return definition.name == definitionName;
  });
  return found == end() ? -1 : static_cast<int>(found - begin());
}

bool CArrayUnitaAmb::removeByName(const std::string& definitionName) {
  int index = findByName(definitionName);
  if (index < 0) return false;
  erase(begin() + index);
  return true;
}

std::string formatLabelDefinition(const CArrayDefEti& definition) {
  std::string text;
  auto line = [&text](const std::string& content) { text += content + "\n"; };
  line("[" + definition.name + "]");
  line(definition.caption);
  for (const CDefEti& field : definition) {
    line(field.token);
    line(field.kind == CDefEti::kList ? "T_LIST" : "T_EDIT");
    line(field.prompt);
    // A free text ends at its prompt; a list of two values goes on with "2" and two value lines.
    if (field.kind != CDefEti::kList) continue;
    line(std::to_string(field.values.size()));
    for (const std::string& value : field.values) line(value);
  }
  line("[END]");
  return text;
}

}  // namespace trlv
