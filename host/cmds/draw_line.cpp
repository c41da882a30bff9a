// The host command LINE: segments from point to point, each a LINE; Undo takes back the last
// segment and Close ends at the first point.
#include <vector>

#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "cmds/edit_transform.h"
#include "ed/editor_vars.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

void cmdLine() {
  AcDbDatabase* db = commandDatabase();
  AcGePoint3d first;
  if (askPoint("\nSpecify first point: ", first) != RTNORM) return;
  std::vector<AcGePoint3d> points{first};
  AcDbObjectIdArray segments;
  for (;;) {
    const bool canClose = segments.size() >= 2;
    AcGePoint3d next;
    const AcGePoint3d last = points.back();
    // "@" starts from the last point, also where Undo took the typed one back.
    setEditorPoint("LASTPOINT", last);
    const int status = askPoint(canClose ? "\nSpecify next point or [Close/Undo]: "
                                         : "\nSpecify next point or [Undo]: ",
                                next, {0, canClose ? "Close Undo" : "Undo", &last});
    if (status == RTKWORD && lastKeyword() == "Undo") {
      if (segments.empty()) {
        acutPrintf("\nAll segments already undone.");
        continue;
      }
      eraseEntities({segments.back()});
      segments.pop_back();
      points.pop_back();
      continue;
    }
    const bool closing = status == RTKWORD;  // Close, the only other keyword
    if (status != RTNORM && !closing) return;
    if (closing) next = points.front();
    AcDbObjectId id;
    if (appendToCurrentSpace(db, new AcDbLine(last, next), id) != Acad::eOk) return;
    segments.push_back(id);
    points.push_back(next);
    if (closing) return;
  }
}

const HostCommand kLine("LINE", "LINE", ACRX_CMD_MODAL, &cmdLine);

}  // namespace
}  // namespace trlvhost
