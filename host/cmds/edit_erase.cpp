// The host commands ERASE (under the names the platform's editions give it) and OOPS, which
// brings back what the last ERASE erased.
#include "cmds/draw_space.h"
#include "cmds/edit_memory.h"
#include "cmds/edit_selection.h"
#include "cmds/edit_transform.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

void cmdErase() {
  AcDbDatabase* db = commandDatabase();
  Selection selection;
  if (!selectForEditing(db, selection)) return;
  editMemory(db).lastErased = eraseEntities(selection.ids);
}

void cmdOops() {
  AcDbDatabase* db = commandDatabase();
  EditMemory& memory = editMemory(db);
  if (memory.lastErased.empty()) {
    acutPrintf("\nNothing to restore.");
    return;
  }
  eraseEntities(memory.lastErased, false);
  memory.lastErased.clear();
}

const HostCommand kErase("ERASE", "ERASE", ACRX_CMD_MODAL, &cmdErase);
// The names under which the platform's editions report ERASE to the command reactors: the
// Delete key, the Italian and the German edition. Only ASCII letters fold in command lookups,
// so the German name keeps its umlaut in the lower case that reactors compare with.
const HostCommand kDelete("DELETE", "DELETE", ACRX_CMD_MODAL, &cmdErase);
const HostCommand kCancella("CANCELLA", "CANCELLA", ACRX_CMD_MODAL, &cmdErase);
const HostCommand kLoeschen("L\xC3\xB6SCHEN", "L\xC3\xB6SCHEN", ACRX_CMD_MODAL, &cmdErase);
const HostCommand kOops("OOPS", "OOPS", ACRX_CMD_MODAL, &cmdOops);

}  // namespace
}  // namespace trlvhost
