// The host command VPOINT: the view direction from a view point, or from two angles.
#include <cmath>
#include <string>

#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "cmds/view_state.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// Reads the current view, takes a new direction from a point or from two typed angles, and writes
// the view back with only its direction changed. The first prompt either fills the point, whose
// offset from the origin becomes the direction, or returns the Rotate keyword, which leads to the
// angle prompts. Both paths meet at one zero-length test before anything is written.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The direction from the angle in the XY plane and the angle from it, in degrees.
bool askRotation(AcGeVector3d& direction) {
  double inPlane = 270.0, fromPlane = 90.0;
  int status = acedGetReal("\nEnter angle in XY plane from X axis <270>: ", &inPlane);
  if (status == RTNONE) inPlane = 270.0;
  if (!givenOrDefault(status)) return false;
  status = acedGetReal("\nEnter angle from XY plane <90>: ", &fromPlane);
  if (status == RTNONE) fromPlane = 90.0;
  if (!givenOrDefault(status)) return false;
  const double a = inPlane * kDegree, b = fromPlane * kDegree;
  // The result has unit length. The defaults 270 and 90 give x and y of cos 90 = 0 and z of sin 90
  // = 1, up to rounding: the plan view.
  direction = AcGeVector3d(std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b));
  return true;
}

void cmdVpoint() {
  AcDbDatabase* db = commandDatabase();
  ViewState view;
  if (!readCurrentView(db, view)) return;
  const AcGeVector3d& d = view.direction;
  acutPrintf("\nCurrent view direction: VIEWDIR=%s,%s,%s", shownReal(d.x).c_str(), shownReal(d.y).c_str(),
             shownReal(d.z).c_str());
  AcGePoint3d point;
  const int status = askPoint("\nSpecify a view point or [Rotate]: ", point, {RSG_NONULL, "Rotate"});
  AcGeVector3d direction;
  if (status == RTNORM) {
    direction = point - AcGePoint3d::kOrigin;
  } else if (status != RTKWORD || !askRotation(direction)) {
    return;
  }
  if (direction.isZeroLength()) {
    commandError("\nThe view point cannot be the origin.");
    return;
  }
  view.direction = direction;
  writeCurrentView(db, view);
  acutPrintf("\nRegenerating model.");
}

const HostCommand kVpoint("VPOINT", "VPOINT", ACRX_CMD_MODAL, &cmdVpoint);

}  // namespace
}  // namespace trlvhost
