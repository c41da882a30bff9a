// The host commands POINT and 3DFACE. A 3DFACE edge is made invisible by answering
// "Invisible" before the point it starts at; after the fourth point the command goes on with
// the next face, whose first two corners are the last face's third and fourth.
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

void cmdPoint() {
  resbuf mode{}, size{};
  AcDbDatabase* db = commandDatabase();
  const int pdmode = db->getHeaderVar("PDMODE", mode) ? mode.resval.rint : 0;
  const double pdsize = db->getHeaderVar("PDSIZE", size) ? size.resval.rreal : 0.0;
  acutPrintf("\nCurrent point modes:  PDMODE=%d  PDSIZE=%s", pdmode, shownReal(pdsize).c_str());
  AcGePoint3d p;
  if (askPoint("\nSpecify a point: ", p, {RSG_NONULL}) != RTNORM) return;
  AcDbObjectId id;
  appendToCurrentSpace(db, new AcDbPoint(p), id);
}

// One corner with its "Invisible" marks. RTNORM, RTNONE (where Enter is allowed) or RTCAN.
int askCorner(const char* prompt, bool allowEnter, AcGePoint3d& p, bool& invisible) {
  invisible = false;
  for (;;) {
    const int status = askPoint(prompt, p, {allowEnter ? 0 : RSG_NONULL, "Invisible"});
    if (status != RTKWORD) return status == RTNORM || status == RTNONE ? status : RTCAN;
    invisible = true;
  }
}

void cmd3dface() {
  AcDbDatabase* db = commandDatabase();
  AcGePoint3d c[4];
  bool hidden[4] = {false, false, false, false};
  if (askCorner("\nSpecify first point or [Invisible]: ", false, c[0], hidden[0]) != RTNORM) return;
  if (askCorner("\nSpecify second point or [Invisible]: ", false, c[1], hidden[1]) != RTNORM) return;
  for (;;) {
    if (askCorner("\nSpecify third point or [Invisible] <exit>: ", true, c[2], hidden[2]) != RTNORM) return;
    const int fourth =
        askCorner("\nSpecify fourth point or [Invisible] <create three-sided face>: ", true, c[3], hidden[3]);
    if (fourth == RTCAN) return;
    if (fourth == RTNONE) c[3] = c[2];
    AcDbObjectId id;
    auto* face = new AcDbFace(c[0], c[1], c[2], c[3], !hidden[0], !hidden[1], !hidden[2], !hidden[3]);
    if (appendToCurrentSpace(db, face, id) != Acad::eOk) return;
    // The next face starts on this one's third edge, walked back from the fourth corner.
    c[0] = c[3];
    c[1] = c[2];
    hidden[0] = hidden[2];
    hidden[1] = false;
  }
}

const HostCommand kPoint("POINT", "POINT", ACRX_CMD_MODAL, &cmdPoint);
const HostCommand k3dface("3DFACE", "3DFACE", ACRX_CMD_MODAL, &cmd3dface);

}  // namespace
}  // namespace trlvhost
