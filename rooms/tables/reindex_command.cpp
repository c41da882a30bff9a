// TRLVREINDEXROOM: the rooms of one table renumbered one by one from a number the user
// gives, each label with its row. One calculator serves the whole command, so that a row made
// in it is never taken for an old one.
#include <cstdio>
#include <optional>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/layers/entity_floor.h"
#include "core/text_helpers.h"
#include "edapi.h"
#include "rooms/labels/room_label_data.h"
#include "rooms/labels/room_pick.h"
#include "rooms/room_calculator.h"
#include "rooms/room_model_file.h"

namespace trlv {
namespace {

constexpr int kNumberVariable = 78;
constexpr int kTableVariable = 79;

// The model, table and number a label stores; false when its data ends before them.
struct LabelKey {
  std::string model;
  std::string table;
  int number = 0;
};

std::optional<LabelKey> readLabelKey(const RoomLabelData& label) {
  const LabelValue* number = label.value(kNumberVariable);
  const LabelValue* table = label.value(kTableVariable);
  if (number == nullptr || table == nullptr) return std::nullopt;
  return LabelKey{mapOldRoomModelName(label.modelName), table->isText ? table->text : "",
                  number->isText ? 0 : static_cast<int>(number->real)};
}

// The first label fixes the table: its model must have a header, which must exist.
bool takeFirstLabel(CCALCVANI& c, const LabelKey& key) {
  c.modelName = key.model;
  if (!c.readModelFile()) return false;
  if (c.blocks.header.empty()) {
    acutPrintf("\nThis command can be used only on room labels that have also a room tab");
    return false;
  }
  c.tableName = key.table;
  if (!c.findTableHeader()) {
    acutPrintf("\nThe table to which the label is linked doesn't exist anymore");
    return false;
  }
  return true;
}

}  // namespace

void cmd_REINDEXROOM() {
  int n = 0;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetInt("\nSpecify the initial room number for progressive renumbering:", &n) != RTNORM) {
    return;
  }
  CCALCVANI c;
  bool first = true;
  for (;;) {
    char prompt[128];
    std::snprintf(prompt, sizeof prompt,
                  "\nSelect the room label to which assign the room  number %d. Enter to exit:", n);
    ads_name picked;
    if (pickRoomEntity(prompt, picked) != RoomPick::Picked) return;
    const std::optional<RoomLabelData> label = readRoomLabel(picked);
    if (!label) {
      acutPrintf("\nThe selected object is not a room label");
      continue;
    }
    const std::optional<LabelKey> key = readLabelKey(*label);
    if (!key) return;
    if (first && !takeFirstLabel(c, *key)) return;
    if (!first && (!equalsNoCase(key->model, c.modelName) || !equalsNoCase(key->table, c.tableName))) {
      acutPrintf("\nThis room label does not refer to the same tab as the first one selected");
      continue;
    }
    first = false;
    double elevation = 0.0;
    // A label on a layer of no floor is rebuilt on floor 0, where its elevation reads as 0.
    (void)entityFloorElevation(picked, elevation, nullptr, false);
    c.setFloorElevation(elevation);
    c.rebuildLabel(picked, nullptr, nullptr, n, key->number, false);
    ++n;
  }
}

}  // namespace trlv
