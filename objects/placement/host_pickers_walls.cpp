// The pickers of straight and curved walls: the inside line or arc through the walls
// subsystem's wall picker, and the line at a point the caller gives.
#include <limits>

#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/wall_entity.h"
#include "edapi.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_fitting_values.h"
#include "objects/placement/host_picker_prompts.h"
#include "objects/placement/host_pickers.h"

namespace trlv {
namespace {

// The wall picker's answers.
constexpr int kWallFound = 1;
constexpr int kWallKeyword = -1;
constexpr int kWallCancel = -2;
constexpr int kWallEnter = -3;

const PickerPrompts kArcPrompts = {
    "\nSelect the inside arc of the wall:",
    "\nSelect the inside arc of the wall or [Modify parameters/Replace]:",
    "\nSelect the inside arc of the wall or Enter to exit:",
    "\nSelect the inside arc of the wall or Enter to accept the previous position:"};

const char* insideLinePrompt(const ObjectContext& context) {
  if (context.mode != kInsertMode) {
    return "\nSelect the inside line of the wall or Enter to accept the previous position:";
  }
  if (context.freeOpenings) return "\nSelect inner wall side or Enter for insert without wall:";
  if (context.offerModifyReplace) {
    return "\nSelect the inside line of the wall or Enter to exit or [Modify parameters/Replace]:";
  }
  return "\nSelect inner wall side or Enter to exit:";
}

// One answer of the wall picker. pickWall answers the outcome of a cancel or a keyword, and
// kAskAgain when the picker goes on with the status (or asks again after "Modify").
struct WallPick {
  int status = kWallCancel;
  double elevation = 0.0;
  Point3 at;
};

int pickWall(ObjectContext& context, const char* kind, const char* prompt, bool keywords,
             WallPick& pick) {
  const auto& pickWallEntity = hostFittingServices().pickWallEntity;
  if (!pickWallEntity) {
    reportMissingService("The wall picker");
    return -1;
  }
  pick.status = pickWallEntity(kind, prompt, context.hostEntity, pick.elevation, false,
                               keywords ? "Modify Replace" : nullptr, pick.at);
  if (pick.status == kWallCancel) return -1;
  if (pick.status == kWallKeyword) return answerKeyword(context);
  return kAskAgain;
}

// The nearest concentric wall arc at least as large as the picked one whose angles span the
// point; false when none.
bool findOuterArc(ObjectContext& context, const ArcData& picked, const Point3& at, bool& any) {
  double best = std::numeric_limits<float>::max();
  clearEntity(context.otherHostEntity);
  any = forEachWallEntity("ARC", context.elevation, true, {context.hostEntity},
                          [&](const ads_name arc) {
    ArcData candidate;
    if (getArcData(arc, candidate) && samePoint(candidate.centre, picked.centre, true) &&
        candidate.radius >= picked.radius && candidate.radius - picked.radius < best &&
        isPointOnArc(at, candidate, false)) {
      best = candidate.radius - picked.radius;
      copyEntity(context.otherHostEntity, arc);
    }
    return true;
  });
  return hasEntity(context.otherHostEntity);
}

}  // namespace

int pickWallInsideLine(ObjectContext& context, int cycle) {
  const bool keywords =
      context.mode == kInsertMode && !context.freeOpenings && context.offerModifyReplace;
  for (;;) {
    WallPick pick;
    const int outcome = pickWall(context, "LINE", insideLinePrompt(context), keywords, pick);
    if (outcome != kAskAgain) return outcome;
    if (pick.status == kWallEnter) return enterOutcome(context, cycle, context.freeOpenings ? 0 : -1);
    if (pick.status != kWallFound) {
      acutPrintf("\nThe selected object is not a line representing a wall of the current floor");
      continue;
    }
    Point3 snapped;
    Point3 ends[2];
    if (!snapPoint(pick.at, "_NEAR", snapped) || !getLinePoints(context.hostEntity, ends)) continue;
    auto& points = context.hostPoints;
    context.elevation = pick.elevation;
    points[4] = ends[0];
    points[5] = ends[1];
    perpendicularFoot(pick.at, ends[0], ends[1], points[8]);
    context.hostRefound = false;
    return findOtherWallSide(context, nullptr) == 1 ? 1 : -1;
  }
}

int useGivenWallLine(ObjectContext& context, const Point3& point) {
  bool found = false;
  const bool any = forEachWallEntity("LINE", context.elevation, true, {}, [&](const ads_name line) {
    Point3 ends[2];
    if (!getLinePoints(line, ends) || !isPointOnSegment(point, ends[0], ends[1])) return true;
    copyEntity(context.hostEntity, line);
    context.hostPoints[4] = ends[0];
    context.hostPoints[5] = ends[1];
    found = true;
    return false;
  });
  // A point on no wall line has no wall to place on.
  if (!any || !found) return -1;
  context.hostPoints[8] = point;
  context.hostRefound = false;
  return findOtherWallSide(context, &point);
}

int pickWallInsideArc(ObjectContext& context, int cycle) {
  WallPick pick;
  for (;;) {
    const int outcome = pickWall(context, "ARC", pickerPrompt(kArcPrompts, context, cycle),
                                 offersKeywords(context, cycle), pick);
    if (outcome != kAskAgain) return outcome;
    if (pick.status == kWallEnter) {
      const int entered = enterOutcome(context, cycle, kAskAgain);
      if (entered != kAskAgain) return entered;
      continue;
    }
    if (checkWallEntity(context.hostEntity, "ARC", true, pick.elevation, false, false)) break;
  }
  context.elevation = pick.elevation;
  ArcData picked;
  getArcData(context.hostEntity, picked);
  context.insertionPoint = picked.centre;
  bool any = false;
  if (!findOuterArc(context, picked, pick.at, any)) {
    if (any) acutPrintf("\nThere are no valid arcs on the wall layers");
    return -1;
  }
  // A failed approximation is no host: 0 would read as Enter.
  return fitCurvedWall(context) == 1 ? 1 : -1;
}

}  // namespace trlv
