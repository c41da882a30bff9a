// The room calculator's reading of its model: the label definition and the model file.
#include "rooms/room_calculator.h"

#include "core/commands/command_failure.h"
#include "core/geometry/support_files.h"
#include "core/text_file.h"

namespace trlv {
namespace {

constexpr const char* kFileNotFound = "File not found";

}  // namespace

bool CCALCVANI::loadLabelDefinition() {
  definition.clear();
  definition.name.clear();
  definition.caption.clear();
  auto path = findSupportFile(kLabelDefinitionFile);
  auto lines = path ? readTextLines(*path, kLabelDefinitionLineLength) : std::nullopt;
  if (!lines) {
    reportCommandFailure(std::string("\nUA_DEF.DLC:") + kFileNotFound);
    return false;
  }
  switch (parseLabelDefinition(*lines, modelName, definition)) {
    case DefinitionRead::Read:
      return true;
    case DefinitionRead::NotDefined:
      reportCommandFailure("\n" + modelName + ":The dialog box is not defined");
      return false;
    case DefinitionRead::Malformed:
      reportCommandFailure("\nError reading file UA_DEF.DLC");
      return false;
  }
  return false;
}

bool CCALCVANI::readModelFile() {
  blocks = {};
  std::string fileName = modelName + kRoomModelExtension;
  auto path = findSupportFile(fileName.c_str());
  auto lines = path ? readTextLines(*path, kRoomModelLineLength) : std::nullopt;
  if (!lines) {
    reportCommandFailure("\n" + fileName + ": " + kFileNotFound);
    return false;
  }
  blocks = parseRoomModelFile(*lines);
  if (!blocks.label.empty()) return true;
  reportCommandFailure("\nError in the room label definition file " + modelName + ".ua");
  return false;
}

}  // namespace trlv
