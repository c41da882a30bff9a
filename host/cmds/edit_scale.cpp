// The host command SCALE, with its Copy and Reference options.
#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_amount_prompt.h"
#include "cmds/edit_prompts.h"
#include "cmds/edit_selection.h"
#include "cmds/edit_transform.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// Makes the distance prompts refuse zero and negative input; askReference relies on it when it
// divides by the reference length.
constexpr int kPositive = RSG_NOZERO | RSG_NONEG;

// The reference length and the new length: the factor is their ratio. RTNORM or RTCAN.
int askReference(const AcGePoint3d& base, double& factor) {
  double reference = 1.0;
  int status = askDistance("\nSpecify reference length <1.0000>: ", reference, {kPositive});
  if (status == RTNONE) reference = 1.0;
  if (!givenOrDefault(status)) return RTCAN;
  double target = 1.0;
  status = askDistance("\nSpecify new length or [Points] <1.0000>: ", target,
                       {kPositive, "Points", &base});
  if (status == RTKWORD) {
    AcGePoint3d p1, p2;
    if (askPointPair("\nSpecify first point: ", "\nSpecify second point: ", p1, p2) != RTNORM) {
      return RTCAN;
    }
    // Only the distance between the points counts, not where they lie relative to base.
    target = p1.distanceTo(p2);
  } else if (status == RTNONE) {
    target = 1.0;
  } else if (status != RTNORM) {
    return RTCAN;
  }
  // The prompt flags do not cover the Points branch: two coincident points give a distance of 0,
  // and a factor of 0 would collapse the objects onto the base point.
  if (target <= 0.0) {
    commandError("\nValue must be positive and nonzero.");
    return RTCAN;
  }
  // A reference of 4 and a new length of 10 give 2.5. The divisor is either a value accepted under
  // kPositive or the default 1.0.
  factor = target / reference;
  return RTNORM;
}

// Every early return comes before the first change to the drawing, so a cancelled prompt leaves
// the objects alone.
void cmdScale() {
  AcDbDatabase* db = commandDatabase();
  Selection selection;
  if (!selectForEditing(db, selection)) return;
  AcGePoint3d base;
  if (askPoint("\nSpecify base point: ", base, {RSG_NONULL}) != RTNORM) return;
  const AmountPrompt prompt{
      [&base](double& factor) {
        return askDistance("\nSpecify scale factor or [Copy/Reference] <1.0000>: ", factor,
                           {kPositive, "Copy Reference", &base});
      },
      1.0, "\nScaling a copy of the selected objects.",
      [&base](double& factor) { return askReference(base, factor); }};
  bool copy = false;
  double factor = 1.0;
  if (askAmount(prompt, factor, copy) != RTNORM) return;
  // Uniform scaling about base: with a factor of 2, a point 3 units from base ends up 6 units from
  // it in the same direction.
  const AcGeMatrix3d xform = AcGeMatrix3d::scaling(factor, base);
  reportRefused(copy ? copyEntities(selection.ids, xform) : transformEntities(selection.ids, xform));
}

const HostCommand kScale("SCALE", "SCALE", ACRX_CMD_MODAL, &cmdScale);

}  // namespace
}  // namespace trlvhost
