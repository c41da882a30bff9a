// The host command ROTATE, with its Copy and Reference options.
#include <cmath>

#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "cmds/edit_selection.h"
#include "cmds/edit_transform.h"
#include "ed/editor_vars.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// The reference angle and the new angle: the rotation is their difference. RTNORM or RTCAN.
int askReference(const AcGePoint3d& base, double& rotation) {
  double reference = 0.0;
  int status = askAngle("\nSpecify the reference angle <0>: ", reference);
  if (status == RTNONE) reference = 0.0;
  if (status != RTNORM && status != RTNONE) return RTCAN;
  double target = 0.0;
  status = askAngle("\nSpecify the new angle or [Points] <0>: ", target, {0, "Points", &base});
  if (status == RTKWORD) {
    AcGePoint3d p1, p2;
    if (askPoint("\nSpecify first point: ", p1, {RSG_NONULL}) != RTNORM) return RTCAN;
    if (askPoint("\nSpecify second point: ", p2, {RSG_NONULL, nullptr, &p1}) != RTNORM) return RTCAN;
    target = std::atan2(p2.y - p1.y, p2.x - p1.x);
  } else if (status == RTNONE) {
    target = 0.0;
  } else if (status != RTNORM) {
    return RTCAN;
  }
  rotation = target - reference;
  return RTNORM;
}

void cmdRotate() {
  AcDbDatabase* db = commandDatabase();
  acutPrintf("\nCurrent positive angle in UCS:  ANGDIR=%s  ANGBASE=%s",
             editorInt("ANGDIR") == 0 ? "counterclockwise" : "clockwise",
             shownReal(editorReal("ANGBASE")).c_str());
  Selection selection;
  if (selectObjects(db, {}, selection) != SelectOutcome::Selected) return;
  AcGePoint3d base;
  if (askPoint("\nSpecify base point: ", base, {RSG_NONULL}) != RTNORM) return;
  bool copy = false;
  double rotation = 0.0;
  for (;;) {
    const int status = askAngle("\nSpecify rotation angle or [Copy/Reference] <0>: ", rotation,
                                {0, "Copy Reference", &base});
    if (status == RTNONE) rotation = 0.0;
    if (status == RTKWORD && lastKeyword() == "Copy") {
      copy = true;
      acutPrintf("\nRotating a copy of the selected objects.");
      continue;
    }
    if (status == RTKWORD && askReference(base, rotation) != RTNORM) return;
    if (status == RTCAN) return;
    break;
  }
  const AcGeMatrix3d xform = AcGeMatrix3d::rotation(rotation, AcGeVector3d::kZAxis, base);
  reportRefused(copy ? copyEntities(selection.ids, xform) : transformEntities(selection.ids, xform));
}

const HostCommand kRotate("ROTATE", "ROTATE", ACRX_CMD_MODAL, &cmdRotate);
// The localised name that the platform's Italian edition gives ROTATE.
const HostCommand kRuota("RUOTA", "RUOTA", ACRX_CMD_MODAL, &cmdRotate);

}  // namespace
}  // namespace trlvhost
