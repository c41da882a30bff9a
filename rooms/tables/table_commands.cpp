// TRLVEDITTAB, TRLVTOTAB, TRLVCNAMETAB and TRLVREINDEXROOM: a room table's header made again,
// its total made, the table renamed with its labels and rows, and rooms renumbered.
#include <cstring>
#include <optional>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/text_helpers.h"
#include "edapi.h"
#include "rooms/labels/room_pick.h"
#include "rooms/room_calculator.h"
#include "rooms/room_model_file.h"
#include "rooms/schedules/opening_schedule.h"
#include "rooms/tables/room_table.h"
#include "rooms/tables/room_table_data.h"

namespace trlv {
namespace {

constexpr const char* kNotATable = "\nThe selected object is not a room tab";
// Counts the closing null, so an answer has at most 259 characters. The 64 added for the prompt
// hold its 38 fixed characters and the null.
constexpr std::size_t kTableNameChars = 260;

// A picked header; nullopt when the pick ended.
std::optional<RoomTableHeader> pickHeader(const char* prompt, ads_name picked) {
  // Anything but a room table is reported and asked for again, so picked names a header only when
  // a value comes back.
  while (pickRoomEntity(prompt, picked) == RoomPick::Picked) {
    if (std::optional<RoomTableHeader> header = readTableHeader(picked)) return header;
    acutPrintf(kNotATable);
  }
  return std::nullopt;
}

// The answer at the rename prompt; nullopt when nothing is to change.
std::optional<std::string> askNewTableName(const std::string& current) {
  char prompt[kTableNameChars + 64];
  std::snprintf(prompt, sizeof prompt, "\nSpecify new name for the room tab <%s>:",
                current.c_str());
  char answer[kTableNameChars] = "";
  // The 1 lets the answer contain spaces.
  if (acedGetString(1, prompt, answer, sizeof answer) != RTNORM) return std::nullopt;
  // Table names compare without case, so answering a for table A counts as no change and ends the
  // command.
  if (answer[0] == '\0' || equalsNoCase(answer, current)) return std::nullopt;
  return std::string(answer);
}

}  // namespace

void cmd_EDITTAB() {
  ads_name picked;
  const std::optional<RoomTableHeader> header = pickHeader("\nSelect the rooms tab to modify:", picked);
  if (!header) return;
  CCALCVANI c;
  takeTableHeader(c, *header);
  // header is already a copy of the data, and picked still names the erased insert, so an
  // unreadable model or a refused header can bring it back below.
  acdbEntDel(picked);
  c.tablePrompt.clear();
  if (!c.readModelFile() || !c.insertTableHeader(false, false)) acdbEntDel(picked);
}

void cmd_TOTAB() {
  ads_name picked;
  const std::optional<RoomTableHeader> header =
      pickHeader("\nSelect the room tab you want calculate the total:", picked);
  if (!header) return;
  CCALCVANI c;
  takeTableHeader(c, *header);
  if (!c.readModelFile()) return;
  // Checked before makeTableTotal, so a model without a total block leaves the drawing unchanged.
  if (c.blocks.total.empty()) {
    acutPrintf("\nThis room tab model does not provide a total row");
    return;
  }
  c.makeTableTotal(false);
}

void cmd_CNAMETAB() {
  ads_name picked;
  const std::optional<RoomTableHeader> header =
      pickHeader("\nSelect the room tab to which you want change the name:", picked);
  if (!header) return;
  const std::optional<std::string> newName = askNewTableName(header->table);
  if (!newName) return;
  CCALCVANI c;
  takeTableHeader(c, *header);
  c.tableName = *newName;
  // Nothing in the drawing has changed up to here, so this return has nothing to restore.
  if (!c.readModelFile() || c.blocks.header.empty()) return;
  acdbEntDel(picked);
  c.tablePrompt.clear();
  // true skips the parameter input that TRLVEDITTAB leaves on, since only the name is to change.
  if (!c.insertTableHeader(true, false)) {
    acdbEntDel(picked);  // erasing it again brings it back
    return;
  }
  c.makeTableTotal(true);
  // header still holds the old name, as only the calculator was given the new one; labels of other
  // table names are left alone.
  rebuildLabels(&*newName, &header->table);
}

}  // namespace trlv
