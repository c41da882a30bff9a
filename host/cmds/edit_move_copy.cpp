// The host commands MOVE and COPY.
#include "cmds/draw_space.h"
#include "cmds/edit_displacement.h"
#include "cmds/edit_prompts.h"
#include "cmds/edit_selection.h"
#include "cmds/edit_transform.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// Both commands turn prompt answers into a translation of the selected entities: MOVE applies it
// to the entities themselves, COPY to new copies. MOVE takes a finished displacement from
// askDisplacement, while COPY asks for the base point alone and leaves the second points to the
// loop in copyRepeatedly.
void cmdMove() {
  AcDbDatabase* db = commandDatabase();
  Selection selection;
  if (!selectForEditing(db, selection)) return;
  AcGeVector3d move;
  if (askDisplacement(move) != RTNORM) return;
  reportRefused(transformEntities(selection.ids, AcGeMatrix3d::translation(move)));
}

// Copies at each second point until Enter or Exit; Undo takes back the last copies.
void copyRepeatedly(const AcDbObjectIdArray& ids, const AcGePoint3d& base) {
  std::vector<AcDbObjectIdArray> made;
  for (;;) {
    const char* prompt = made.empty()
                             ? "\nSpecify second point or <use first point as displacement>: "
                             : "\nSpecify second point or [Exit/Undo] <Exit>: ";
    AcGePoint3d second;
    // Exit and Undo are offered only while a batch of copies is held, so made.back() has one to
    // erase. Undoing the first batch brings back the opening prompt and its Enter answer.
    const int status = askPoint(prompt, second, {0, made.empty() ? nullptr : "Exit Undo", &base});
    AcGeVector3d move;
    if (status == RTNORM) {
      // Each shift is measured from the same base, not from the previous copy: base (1, 0, 0) with
      // second points (3, 0, 0) and (6, 0, 0) shifts by 2 and 5.
      move = second - base;
    } else if (status == RTNONE && made.empty()) {
      move = base - AcGePoint3d::kOrigin;
    } else if (status == RTKWORD && lastKeyword() == "Undo") {
      eraseEntities(made.back());
      made.pop_back();
      continue;
    } else {
      // Exit, cancel and Enter after a copy end here, and the copies already made stay.
      return;
    }
    AcDbObjectIdArray copies;
    reportRefused(copyEntities(ids, AcGeMatrix3d::translation(move), &copies));
    made.push_back(copies);
    if (status == RTNONE) return;  // a displacement makes one copy
  }
}

void cmdCopy() {
  AcDbDatabase* db = commandDatabase();
  Selection selection;
  if (!selectForEditing(db, selection)) return;
  acutPrintf("\nCurrent settings:  Copy mode = Multiple");
  AcGePoint3d base;
  bool displacement = false;
  if (askBasePoint(base, displacement) != RTNORM) return;
  if (displacement) {
    reportRefused(copyEntities(selection.ids,
                               AcGeMatrix3d::translation(base - AcGePoint3d::kOrigin)));
    return;
  }
  copyRepeatedly(selection.ids, base);
}

const HostCommand kMove("MOVE", "MOVE", ACRX_CMD_MODAL, &cmdMove);
const HostCommand kCopy("COPY", "COPY", ACRX_CMD_MODAL, &cmdCopy);

}  // namespace
}  // namespace trlvhost
