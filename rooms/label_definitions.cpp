// The room label definitions in memory, their file on the support path and its text.
#include "rooms/label_definitions.h"

#include <algorithm>

#include "core/geometry/support_files.h"
#include "core/text_file.h"
#include "core/text_helpers.h"

namespace trlv {

void CDefEti::setToken(const std::string& text) {
  token = text;
  number = leadingInteger(std::string_view(text).substr(text.empty() ? 0 : 1))
               .value_or(kDefaultNumber);
}

bool CArrayUnitaAmb::load(const char* fileName) {
  clear();
  auto path = findSupportFile(fileName);
  if (!path) return false;
  auto lines = readTextLines(*path, kLabelDefinitionLineLength);
  if (!lines) return false;
  static_cast<std::vector<CArrayDefEti>&>(*this) = parseLabelDefinitions(*lines);
  return !empty();
}

bool CArrayUnitaAmb::save(const char* fileName) const {
  auto path = findSupportFile(fileName);
  return path && replaceTextFile(*path, formatLabelDefinitions(*this));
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

std::string formatLabelDefinitions(const CArrayUnitaAmb& definitions) {
  std::string text;
  auto line = [&text](const std::string& content) { text += content + "\n"; };
  for (const CArrayDefEti& definition : definitions) {
    line("[" + definition.name + "]");
    line(definition.caption);
    for (const CDefEti& field : definition) {
      line(field.token);
      line(field.kind == CDefEti::kList ? "T_LIST" : "T_EDIT");
      line(field.prompt);
      if (field.kind != CDefEti::kList) continue;
      line(std::to_string(field.values.size()));
      for (const std::string& value : field.values) line(value);
    }
    line("[END]");
  }
  return text;
}

}  // namespace trlv
