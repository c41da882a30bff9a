// The host command MIRROR: copies mirrored about a line of the plan, the sources kept or
// erased; texts mirrored too with MIRRTEXT 1, else kept readable.
#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_mirror_text.h"
#include "cmds/edit_prompts.h"
#include "cmds/edit_selection.h"
#include "cmds/edit_transform.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

void cmdMirror() {
  AcDbDatabase* db = commandDatabase();
  Selection selection;
  if (!selectForEditing(db, selection)) return;
  AcGePoint3d p1, p2;
  if (askPoint("\nSpecify first point of mirror line: ", p1, {RSG_NONULL}) != RTNORM) return;
  for (;;) {
    if (askPoint("\nSpecify second point of mirror line: ", p2, {RSG_NONULL, nullptr, &p1}) != RTNORM) {
      return;
    }
    if (!p2.convert2d().isEqualTo(p1.convert2d())) break;
    acutPrintf("\nThe mirror line needs two different points.");
  }
  std::string answer;
  const int status = askKeyword("\nErase source objects? [Yes/No] <N>: ", answer, {0, "Yes No"});
  if (status == RTCAN) return;
  AcDbObjectIdArray copies;
  reportRefused(copyEntities(selection.ids, AcGeMatrix3d::mirroring(p1, p2), &copies));
  const AcGeVector3d line = p2 - p1;
  if (intVar("MIRRTEXT", 0) == 0) {
    keepMirroredTextsReadable(copies, AcGeVector3d(-line.y, line.x, 0.0).normal());
  }
  if (status == RTNORM && answer == "Yes") eraseEntities(selection.ids);
}

const HostCommand kMirror("MIRROR", "MIRROR", ACRX_CMD_MODAL, &cmdMirror);

}  // namespace
}  // namespace trlvhost
