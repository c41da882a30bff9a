// A stored room label's values taken back into the calculator: the measures and fixed values
// by number, and every value whose number has a field as that field's value.
#include <cstdio>

#include "core/text_helpers.h"
#include "edapi.h"
#include "rooms/calculation/definition_fields.h"
#include "rooms/room_calculator.h"
#include "rooms/room_model_file.h"

namespace trlv {
namespace {

// Takes the values stored on a room label back into the calculator, so that the label can be made
// again. readLabelModel comes first, since values are matched to the fields of the loaded
// definition. takeStoredValues then hands each value to takeStoredMeasure and next to
// takeStoredField, with the walk settings deciding what is kept or replaced.
constexpr int kFlagsVariable = 66;
constexpr int kNonLivingVariable = 71;
constexpr int kUseVariable = 75;
constexpr int kNumberVariable = 78;
constexpr int kTableVariable = 79;

std::string realText(int number, double value) {
  char text[64];
  // These two are cut to whole numbers, so 12.0 becomes "12"; the -1 arguments below select the
  // drawing's current unit format and precision.
  if (number == kNonLivingVariable || number == kNumberVariable) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  } else {
    acdbRToS(value, -1, -1, text);
  }
  return text;
}

}  // namespace

bool CCALCVANI::readLabelModel(const RoomLabelData& label) {
  modelName = mapOldRoomModelName(label.modelName);
  return readModelFile() && loadLabelDefinition();
}

void CCALCVANI::takeStoredMeasure(const LabelValue& v, const StoredLabelWalk& walk) {
  const int n = v.number;
  // A text counts as 0 here. The fixed values are taken even when walk.measures is false.
  const double r = v.isText ? 0.0 : v.real;
  if (n == 60) fixedAreaValue = r;
  if (n == 61) fixedWindowValue = r;
  if (n == 65) fixedVentValue = r;
  if (walk.measures) {
    if (n == 60) netAreaLiving = r;
    if (n == 61) windowsArea = r;
    if (n == 62) openingsArea = r;
    if (n == 63) perimeter = r;
    if (n == 64) netAreaNonLiving = r;
    if (n == 65) ventilationArea = r;
    if (n == 67) wallPerimeter = r;
    if (n == 69) surface = r;
  }
  if (n == kFlagsVariable) {
    const int flags = static_cast<int>(r);
    // Flags 5 (binary 101) fix the ventilation and net areas but not the windows.
    fixedVentArea = (flags & 4) != 0;
    fixedWindowArea = (flags & 2) != 0;
    fixedArea = (flags & 1) != 0;
  }
  if (n == kLeaderVariable) leaderFlag = r > 0 ? 1 : 0;
  if (n == kNumberVariable) {
    roomNumber = walk.newRoomNumber >= 0 ? walk.newRoomNumber : static_cast<int>(r);
  }
}

void CCALCVANI::takeStoredField(const LabelValue& v, const StoredLabelWalk& walk) {
  const int n = v.number;
  CDefEti* field = findField(definition, n);
  if (field == nullptr) return;
  if (n == kTableVariable) {
    field->value = tableName;
  } else if (n == kNumberVariable) {
    // takeStoredMeasure has already set roomNumber, so a replaced number reaches the field too.
    field->value = realText(n, roomNumber);
  } else {
    field->value = v.isText ? v.text : realText(n, v.real);
  }
  if (n == kUseVariable) roomUse = field->value;
  // A stored 0 or a text means living, another number non-living.
  if (n == kNonLivingVariable && walk.livingFromField) livingFlag = v.isText || v.real == 0.0;
  if (n == copyTextField) copiedText = field->value;
  if (n == copyNumberField) copiedNumber = v.isText ? 0.0 : v.real;
}

bool CCALCVANI::takeStoredValues(const RoomLabelData& label, const StoredLabelWalk& walk) {
  for (const LabelValue& v : label.values) {
    if (v.number == kTableVariable && v.isText) {
      if (walk.newTableName == nullptr) {
        tableName = v.text;
      } else if (walk.oldTableName != nullptr && !equalsNoCase(v.text, *walk.oldTableName)) {
        // The label belongs to another table. Values before this one are already taken, so the
        // caller must give the label up.
        return false;
      } else {
        tableName = *walk.newTableName;
      }
    }
    takeStoredMeasure(v, walk);
    takeStoredField(v, walk);
  }
  heightFromDefinition = label.heightFromDefinition;
  // Cleared after the loop, because the flags may be stored later than the values they govern.
  if (!fixedArea) fixedAreaValue = 0.0;
  if (!fixedWindowArea) fixedWindowValue = 0.0;
  if (!fixedVentArea) fixedVentValue = 0.0;
  return true;
}

}  // namespace trlv
