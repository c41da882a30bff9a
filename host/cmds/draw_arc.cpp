// The host command ARC: three points, or a start point, a centre and an end (an end point, an
// included angle or a chord length).
#include "cmds/cmd_common.h"
#include "cmds/draw_arc_geometry.h"
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// Collects the points for an arc and adds it to the current space. cmdArc branches on the
// keywords: the orders that give start and centre first meet in finishAboutCenter, while the End
// option and the three-point form go straight to a construction function. Each construction
// returns an optional arc, which makeArc either appends or reports as undefined. A cancelled
// prompt ends the command before makeArc, so nothing is added.
constexpr double kHalfTurn = 3.14159265358979323846;

void makeArc(const std::optional<PlanArc>& arc) {
  if (!arc) {
    commandError("\nInvalid arc: the points do not define one.");
    return;
  }
  AcDbObjectId id;
  appendToCurrentSpace(commandDatabase(),
                       new AcDbArc(arc->center, arc->radius, arc->startAngle, arc->endAngle), id);
}

// After the start point and the centre: the end point, an angle or a chord.
void finishAboutCenter(const AcGePoint3d& start, const AcGePoint3d& center) {
  AcGePoint3d end;
  const int status = askPoint("\nSpecify end point of arc or [Angle/chord Length]: ", end,
                              {RSG_NONULL, "Angle Length", &center});
  // The end point gives a direction only; the radius comes from the start point.
  if (status == RTNORM) {
    makeArc(arcStartCenterEnd(start, center, end));
    return;
  }
  if (status != RTKWORD) return;
  if (lastKeyword() == "Angle") {
    // Degrees with their sign: negative turns clockwise.
    double included = 0.0;
    if (acedGetReal("\nSpecify included angle: ", &included) != RTNORM) return;
    // -90 becomes -pi/2. Zero comes back as no arc, which makeArc reports.
    makeArc(arcStartCenterAngle(start, center, included * kHalfTurn / 180.0));
    return;
  }
  double chord = 0.0;
  // Negative lengths are let through, since the sign chooses between the minor and the major arc;
  // zero is refused at the prompt.
  if (askDistance("\nSpecify length of chord: ", chord, {RSG_NONULL | RSG_NOZERO, nullptr, &start}) !=
      RTNORM) {
    return;
  }
  makeArc(arcStartCenterChord(start, center, chord));
}

void centerFirst() {
  AcGePoint3d center, start;
  if (askPoint("\nSpecify center point of arc: ", center, {RSG_NONULL}) != RTNORM) return;
  if (askPoint("\nSpecify start point of arc: ", start, {RSG_NONULL, nullptr, &center}) != RTNORM) return;
  finishAboutCenter(start, center);
}

void cmdArc() {
  AcGePoint3d start;
  int status = askPoint("\nSpecify start point of arc or [Center]: ", start, {RSG_NONULL, "Center"});
  // Center is the only keyword offered here, so lastKeyword need not be asked.
  if (status == RTKWORD) {
    centerFirst();
    return;
  }
  if (status != RTNORM) return;
  AcGePoint3d second;
  status = askPoint("\nSpecify second point of arc or [Center/End]: ", second,
                    {RSG_NONULL, "Center End", &start});
  if (status == RTKWORD && lastKeyword() == "Center") {
    AcGePoint3d center;
    if (askPoint("\nSpecify center point of arc: ", center, {RSG_NONULL, nullptr, &start}) != RTNORM) return;
    finishAboutCenter(start, center);
    return;
  }
  // Center has been handled above, so this is End. The end is asked before the centre, but the
  // construction takes the centre first.
  if (status == RTKWORD) {
    AcGePoint3d end, center;
    if (askPoint("\nSpecify end point of arc: ", end, {RSG_NONULL, nullptr, &start}) != RTNORM) return;
    if (askPoint("\nSpecify center point of arc: ", center, {RSG_NONULL, nullptr, &start}) != RTNORM) return;
    makeArc(arcStartCenterEnd(start, center, end));
    return;
  }
  if (status != RTNORM) return;
  AcGePoint3d end;
  if (askPoint("\nSpecify end point of arc: ", end, {RSG_NONULL, nullptr, &second}) != RTNORM) return;
  makeArc(arcThroughPoints(start, second, end));
}

const HostCommand kArc("ARC", "ARC", ACRX_CMD_MODAL, &cmdArc);

}  // namespace
}  // namespace trlvhost
