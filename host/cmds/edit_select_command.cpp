// The host command SELECT: a selection that later commands take as "Previous".
#include "cmds/draw_space.h"
#include "cmds/edit_selection.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

void cmdSelect() {
  Selection selection;
  SelectionRequest request;
  request.skipLocked = false;
  // The selection itself is the result: selectObjects keeps it as the previous set.
  selectObjects(commandDatabase(), request, selection);
}

const HostCommand kSelect("SELECT", "SELECT", ACRX_CMD_MODAL, &cmdSelect);

}  // namespace
}  // namespace trlvhost
