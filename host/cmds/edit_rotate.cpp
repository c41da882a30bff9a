// The host command ROTATE, with its Copy and Reference options.
#include <cmath>

#include "cmds/draw_space.h"
#include "cmds/edit_amount_prompt.h"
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
  // Enter without a value comes back as RTNONE, so the default is written again here rather than
  // relying on what the prompt left in reference.
  if (status == RTNONE) reference = 0.0;
  if (!givenOrDefault(status)) return RTCAN;
  double target = 0.0;
  status = askAngle("\nSpecify the new angle or [Points] <0>: ", target, {0, "Points", &base});
  if (status == RTKWORD) {
    AcGePoint3d p1, p2;
    if (askPointPair("\nSpecify first point: ", "\nSpecify second point: ", p1, p2) != RTNORM) {
      return RTCAN;
    }
    // The direction from p1 to p2 in the XY plane, in radians: from (0,0) to (0,5) it is pi/2.
    // Heights and the base point play no part in it.
    target = std::atan2(p2.y - p1.y, p2.x - p1.x);
  } else if (status == RTNONE) {
    target = 0.0;
  } else if (status != RTNORM) {
    return RTCAN;
  }
  // With a reference of 30 degrees and a new angle of 90 the objects turn by 60. A negative
  // difference needs no correction, as it simply turns them the other way.
  rotation = target - reference;
  return RTNORM;
}

// Asks for everything before it touches the drawing, so leaving at any prompt changes nothing.
void cmdRotate() {
  AcDbDatabase* db = commandDatabase();
  acutPrintf("\nCurrent positive angle in UCS:  ANGDIR=%s  ANGBASE=%s",
             editorInt("ANGDIR") == 0 ? "counterclockwise" : "clockwise",
             shownReal(editorReal("ANGBASE")).c_str());
  Selection selection;
  if (!selectForEditing(db, selection)) return;
  AcGePoint3d base;
  if (askPoint("\nSpecify base point: ", base, {RSG_NONULL}) != RTNORM) return;
  // The lambdas hold base by reference, which works because prompt is used only while this
  // function runs.
  const AmountPrompt prompt{
      [&base](double& rotation) {
        return askAngle("\nSpecify rotation angle or [Copy/Reference] <0>: ", rotation,
                        {0, "Copy Reference", &base});
      },
      0.0, "\nRotating a copy of the selected objects.",
      [&base](double& rotation) { return askReference(base, rotation); }};
  bool copy = false;
  double rotation = 0.0;
  if (askAmount(prompt, rotation, copy) != RTNORM) return;
  // The axis runs through base along world Z, so heights stay as they are.
  const AcGeMatrix3d xform = AcGeMatrix3d::rotation(rotation, AcGeVector3d::kZAxis, base);
  reportRefused(copy ? copyEntities(selection.ids, xform) : transformEntities(selection.ids, xform));
}

const HostCommand kRotate("ROTATE", "ROTATE", ACRX_CMD_MODAL, &cmdRotate);
// The localised name that the platform's Italian edition gives ROTATE.
const HostCommand kRuota("RUOTA", "RUOTA", ACRX_CMD_MODAL, &cmdRotate);

}  // namespace
}  // namespace trlvhost
