// The room calculator's settings and the reading of its model: the label definition, the
// model file and the values entered for the room.
#include "rooms/room_calculator.h"

#include "core/commands/command_failure.h"
#include "core/geometry/config_keys.h"
#include "core/geometry/support_files.h"
#include "core/layers/floor_layer_names.h"
#include "core/number_text.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "core/text_file.h"
#include "rooms/calculation/definition_fields.h"

namespace trlv {
namespace {

constexpr const char* kFileNotFound = "File not found";
constexpr int kLeaderIndex = 1;       // ETIDIRETTRICE
constexpr int kDecimalsIndex = 16;    // CIFRE_COMPUTO
constexpr int kTrianglesIndex = 270;  // DISEGNATRIANGOLI
constexpr int kTriangleTextScaleValue = 1;
constexpr const char* kRoomDataLayer = "2DROOMDATA";
constexpr const char* kTriangleLayer = "ROOMTRIANGLE";

// Numbers of the label variables that the definition's fields carry; 71 is nonzero for a
// non-living room, the reverse of livingFlag.
constexpr int kNonLivingField = 71;
constexpr int kUseField = 75;
constexpr int kNumberField = 78;
constexpr int kTableField = 79;

}  // namespace

// Members are initialised in the order the class declares them, so triangleLineLayer must stay
// declared before the code and text layers built from it: "2DROOMTRIANGLE" gives
// "2DROOMTRIANGLE_COD" and "2DROOMTRIANGLE_VAL".
CCALCVANI::CCALCVANI()
    : copyTextField(readConfigInt("STR_INF_VANI")),
      copyNumberField(readConfigInt("NUM_INF_VANI")),
      leaderFlag(setupInt(kLeaderIndex)),
      triangleFlag(setupInt(kTrianglesIndex)),
      decimals(setupInt(kDecimalsIndex)),
      triangleTextHeight(getScaleValue(kTriangleTextScaleValue)),
      triangleLineLayer(std::string("2D") + kTriangleLayer),
      triangleCodeLayer(triangleLineLayer + "_COD"),
      triangleTextLayer(triangleLineLayer + "_VAL"),
      triangleBlockLayer(kTriangleLayer) {}

CCALCVANI::~CCALCVANI() {
  if (context) freeObjectContext(std::move(context));
}

// The layer name restarts from the plain key on each call because floorLayerName changes it in
// place; otherwise a second call would work on the name of the previous floor.
void CCALCVANI::setFloorElevation(double elevation) {
  floorElevation = elevation;
  roomDataLayer = kRoomDataLayer;
  floorLayerName(roomDataLayer, elevation);
}

// Needs a loaded definition whose fields already hold the room's values. A copy field that is not
// configured (-1) resets its text or number, so nothing of the previous room is carried over.
void CCALCVANI::takeEnteredValues() {
  roomNumber = textToInt(fieldText(definition, kNumberField));
  roomUse = fieldText(definition, kUseField);
  tableName = fieldText(definition, kTableField);
  livingFlag = textToInt(fieldText(definition, kNonLivingField)) == 0;
  copiedText = copyTextField > 0 ? fieldText(definition, copyTextField) : std::string();
  copiedNumber = copyNumberField > 0 ? fieldReal(definition, copyNumberField) : 0.0;
}

// modelName must be set before the call. The old definition is emptied first, so a failed load
// never leaves the fields of another model behind.
bool CCALCVANI::loadLabelDefinition() {
  definition.clear();
  definition.name.clear();
  definition.caption.clear();
  auto path = findSupportFile(kLabelDefinitionFile);
  // A file that is not found and one that cannot be read both end as no lines and share one
  // message.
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

// The blocks are reset before reading, so a missing file leaves all four names empty.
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
  // Only the label block is required. A model with no header or row block is still accepted, and
  // hasTableBlocks() then returns false for it.
  if (!blocks.label.empty()) return true;
  reportCommandFailure("\nError in the room label definition file " + modelName + ".ua");
  return false;
}

}  // namespace trlv
