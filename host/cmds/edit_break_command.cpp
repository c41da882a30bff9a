// The host command BREAK: the object is picked, the pick point is the first break point
// unless "First point" asks for it; "@" as the second point breaks at one point. An object
// given by name (from code) has no pick point, so its first break point is asked for.
#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_break.h"
#include "cmds/edit_prompts.h"
#include "cmds/edit_selection.h"
#include "ed/editor_vars.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

void report(BreakError error) {
  switch (error) {
    case BreakError::None: return;
    case BreakError::NotBreakable: commandError("\nCannot break this object."); return;
    case BreakError::FullCircle: commandError("\nArc cannot be full 360 degrees."); return;
    case BreakError::NotOpened: commandError("\nThe object cannot be changed now."); return;
  }
}

void cmdBreak() {
  AcDbDatabase* db = commandDatabase();
  Pick pick;
  if (pickObject(db, "\nSelect object: ", pick) != PickOutcome::Picked) return;
  if (!isBreakable(pick.id)) {
    report(BreakError::NotBreakable);
    return;
  }
  AcGePoint3d first, second;
  bool askFirst = !pick.point.has_value();
  if (!askFirst) {
    first = *pick.point;
    setEditorPoint("LASTPOINT", first);
    const int status = askPoint("\nSpecify second break point or [First point]: ", second,
                                {RSG_NONULL, "First", &first});
    if (status == RTKWORD) askFirst = true;
    else if (status != RTNORM) return;
  }
  if (askFirst) {
    if (askPoint("\nSpecify first break point: ", first, {RSG_NONULL}) != RTNORM) return;
    if (askPoint("\nSpecify second break point: ", second, {RSG_NONULL, nullptr, &first}) != RTNORM) return;
  }
  report(breakCurve(pick.id, first, second).error);
}

const HostCommand kBreak("BREAK", "BREAK", ACRX_CMD_MODAL, &cmdBreak);

}  // namespace
}  // namespace trlvhost
