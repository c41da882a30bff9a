// Merging the definition a schedule row includes.
#include "rooms/schedules/record_include.h"

#include <optional>
#include <string>

#include "core/text_helpers.h"
#include "edapi.h"
#include "objects/definitions/definition_files.h"
#include "objects/definitions/definition_sections.h"
#include "objects/parameters/parameter_sections.h"

namespace trlv {
namespace {

// Brings a second definition into a schedule row's context when the row's own parameters ask for
// it. The second file is loaded into a temporary context, its parameter records are moved to the
// row, its drawing lines are copied in, and the temporary context is freed on every path.
// Parameters move before the drawings are merged, so a failed drawing merge leaves them in the
// row.
constexpr int kIncludeFlag = 35;
constexpr int kIncludeFile = 76;

std::optional<std::size_t> firstLineFrom(const DefinitionLines& lines, std::string_view start,
                                         std::size_t from) {
  for (std::size_t i = from; i < lines.lines.size(); ++i) {
    if (startsWith(lines.lines[i], start)) return i;
  }
  return std::nullopt;
}

// A parameter that is absent reads as empty text, which mergeRecordInclude() takes as no include.
std::string textOf(const ObjectContext& context, int number) {
  const ParameterRecord* p = findParameter(number, context.parameters);
  return p != nullptr ? p->text : std::string();
}

}  // namespace

bool mergeDrawBodies(DefinitionLines& record, const DefinitionLines& included) {
  const auto draw = firstLineFrom(included, "DRAW", 0);
  // Only the start of a line is compared, so "END_VAR" would match too; starting after DRAW passes
  // over it.
  const auto end = draw ? firstLineFrom(included, "END", *draw + 1) : std::nullopt;
  const auto into = firstLineFrom(record, "DRAW", 0);
  if (!end || !into) return false;
  record.lines.insert(record.lines.begin() + static_cast<std::ptrdiff_t>(*into + 1),
                      included.lines.begin() + static_cast<std::ptrdiff_t>(*draw + 1),
                      included.lines.begin() + static_cast<std::ptrdiff_t>(*end));
  // The merged lines are this row's alone: its file must never be written back with them.
  record.writable = false;
  return true;
}

bool mergeRecordInclude(ObjectContext& record) {
  const std::string file = textOf(record, kIncludeFile);
  if (!equalsNoCase(textOf(record, kIncludeFlag), "I") || file.empty()) return true;
  ObjectContextPtr included = createObjectContext(file);
  if (loadObjectDefinitionFile(*included, file) != 1 || included->lines == nullptr) {
    acutPrintf("\n%s.txt: Include File not found", file.c_str());
    freeObjectContext(std::move(included));
    return false;
  }
  const int var = parseVarSection(true, *included);
  if (var != 0) {
    acutPrintf("\n%s: VAR(%d)", kSectionError, var);
    freeObjectContext(std::move(included));
    return false;
  }
  // The records are moved, not copied, so freeing the included context leaves them alone.
  record.parameters.splice(record.parameters.end(), included->parameters);
  const bool merged = record.lines != nullptr && mergeDrawBodies(*record.lines, *included->lines);
  freeObjectContext(std::move(included));
  return merged;
}

}  // namespace trlv
