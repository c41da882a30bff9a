// The room labels of every floor and the headers of the room tables made again at the
// current text height, each with its total; then the openings tables of the current floor.
#include <optional>

#include "core/geometry/xdata_names.h"
#include "options/scale/scale_regeneration.h"
#include "rooms/room_calculator.h"
#include "rooms/schedules/opening_schedule.h"
#include "rooms/tables/room_table.h"
#include "rooms/tables/room_table_data.h"

namespace trlv {
namespace {

// The header made again where it stands, or the old one brought back; the table's total made
// again either way, when it has one.
void remakeRoomTableHeader(const ads_name entity, const RoomTableHeader& header) {
  CCALCVANI c;
  takeTableHeader(c, header);
  if (!c.readModelFile() || c.blocks.header.empty()) return;
  acdbEntDel(entity);
  c.tablePrompt.clear();
  if (!c.insertTableHeader(true, false)) acdbEntDel(entity);  // erasing again brings it back
  c.makeTableTotal(true);
}

void regenerateRoomTableHeaders() {
  for (const EntityRef& entity : entitiesWithXdata(xdata::kRoomTableHeader)) {
    if (const std::optional<RoomTableHeader> header = readTableHeader(entity.name)) {
      remakeRoomTableHeader(entity.name, *header);
    }
  }
}

}  // namespace

void regenerateRoomAndOpeningTables() {
  rebuildLabels(nullptr, nullptr);
  regenerateRoomTableHeaders();
  regenerateOpeningsTables();
}

}  // namespace trlv
