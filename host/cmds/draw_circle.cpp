// The host command CIRCLE: centre and radius or diameter, two points of a diameter, or three
// points on the circle.
#include <cmath>

#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// The radius of the last circle, the default of the next one in this session.
double& lastRadius() {
  // Starts at 1 and is shared by all drawings of the process. Callers get a reference, so
  // makeCircle can store through it.
  static double radius = 1.0;
  return radius;
}

void makeCircle(const AcGePoint3d& center, double radius) {
  // All the ways of giving a circle pass here, so one made from points also sets the default for
  // the next.
  lastRadius() = radius;
  AcDbObjectId id;
  appendToCurrentSpace(commandDatabase(), new AcDbCircle(center, AcGeVector3d::kZAxis, radius), id);
}

void byThreePoints() {
  AcGePoint3d p1, p2, p3;
  if (askPointPair("\nSpecify first point on circle: ", "\nSpecify second point on circle: ", p1,
                   p2) != RTNORM) {
    return;
  }
  if (askPoint("\nSpecify third point on circle: ", p3, {RSG_NONULL, nullptr, &p2}) != RTNORM) return;
  const AcGeCircArc3d arc(p1, p2, p3);
  // Three points on one line have no circle through them.
  if (!arc.isValid()) {
    commandError("\nCircle does not exist.");
    return;
  }
  makeCircle(arc.center(), arc.radius());
}

void byDiameterPoints() {
  AcGePoint3d p1, p2;
  if (askPoint("\nSpecify first end point of circle's diameter: ", p1, {RSG_NONULL}) != RTNORM) return;
  if (askPoint("\nSpecify second end point of circle's diameter: ", p2, {RSG_NONULL, nullptr, &p1}) !=
      RTNORM) {
    return;
  }
  // Equal ends would give a radius of zero.
  if (p1.isEqualTo(p2)) {
    commandError("\nCircle does not exist.");
    return;
  }
  // Ends (0,0) and (4,0) give centre (2,0) and radius 2.
  makeCircle(p1 + (p2 - p1) * 0.5, p1.distanceTo(p2) / 2.0);
}

void cmdCircle() {
  AcGePoint3d center;
  const int status = askPoint("\nSpecify center point for circle or [3P/2P]: ", center,
                              {RSG_NONULL, "3P 2P"});
  if (status == RTKWORD) {
    if (lastKeyword() == "3P") {
      byThreePoints();
    } else {
      byDiameterPoints();
    }
    return;
  }
  if (status != RTNORM) return;
  const std::string prompt =
      "\nSpecify radius of circle or [Diameter] <" + shownReal(lastRadius()) + ">: ";
  double size = lastRadius();
  // Zero and negative sizes are refused at the prompt, but Enter is allowed and means the default.
  // With the centre as base point, a picked point answers with its distance from it.
  int answer = askDistance(prompt.c_str(), size, {RSG_NOZERO | RSG_NONEG, "Diameter", &center});
  if (answer == RTKWORD) {
    const std::string dPrompt = "\nSpecify diameter of circle <" + shownReal(2 * lastRadius()) + ">: ";
    double diameter = 2 * lastRadius();
    answer = askDistance(dPrompt.c_str(), diameter, {RSG_NOZERO | RSG_NONEG, nullptr, &center});
    // Enter takes the default again, whatever the call left in the variable; a last radius of 1
    // gives diameter 2 and so size 1.
    if (answer == RTNONE) diameter = 2 * lastRadius();
    size = diameter / 2.0;
  } else if (answer == RTNONE) {
    size = lastRadius();
  }
  // Serves both prompts, as answer holds the status of whichever came last. A cancel leaves before
  // makeCircle, so the last radius stays unchanged.
  if (!givenOrDefault(answer)) return;
  makeCircle(center, size);
}

const HostCommand kCircle("CIRCLE", "CIRCLE", ACRX_CMD_MODAL, &cmdCircle);

}  // namespace
}  // namespace trlvhost
