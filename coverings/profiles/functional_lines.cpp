// The hand-drawn functional lines.
#include "coverings/profiles/functional_lines.h"

#include <cmath>
#include <cstring>

#include "core/commands/command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/wall_entity.h"
#include "core/records/setup_record.h"
#include "coverings/model/layer_lines.h"
#include "edapi.h"

namespace trlv {
namespace {

// Draws a chain of LINEs by recursion, one level for each segment, so that undo and cancel can
// erase segments on the way back. A start point is typed, or measured along a picked floor line;
// each later point is first snapped to a nearby floor line, then joined to the previous one. A
// successful snap ends the chain. The result codes tell each outer level whether to keep its
// segment, erase it and ask again, or erase it and leave.
constexpr int kFloorElevationVar = 0;  // SQPAV
constexpr int kPolylineStartVar = 69;  // MDPLINESTART: 0.3 of it is the snap distance
constexpr double kSnapShare = 0.3;
constexpr int kMissedPick = 7;
constexpr const char* kFunctionalLineKey = "2DFUNL";
constexpr std::size_t kKeywordSize = 32;

bool isFloorLine(const ads_name entity, const std::string& layer, double floorElevation) {
  double elevation = floorElevation;
  return checkWallEntity(entity, "LINE", false, elevation, true, false) ||
         checkEntityTypeLayer(entity, "LINE", layer.c_str(), false);
}

// A point on a picked floor line at a distance from its end nearer the pick; RTCAN.
int pointOnSelectedLine(const std::string& layer, double floorElevation, Point3& point) {
  Point3 picked;
  ads_name line;
  if (pickFloorLine(layer, picked, line, floorElevation) != RTNORM) return RTCAN;
  Point3 ends[2];
  getLinePoints(line, ends);
  // The end point wins a tie.
  const bool fromStart = distance2d(picked, ends[0]) < distance2d(picked, ends[1]);
  const Point3& base = fromStart ? ends[0] : ends[1];
  const Point3& other = fromStart ? ends[1] : ends[0];
  ads_point from;
  toAdsPoint(base, from);
  double distance = 0.0;
  // Enter is refused here, so the prompt ends with a distance or a cancel.
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetDist(from, "\nDistance from the nearest endpoint on the selected line:", &distance) != RTNORM) {
    return RTCAN;
  }
  // Measured from the nearer end towards the other: on a line from x=0 to x=10 picked at x=8, a
  // distance of 3 gives x=7. The distance is not limited to the line's length.
  polarPoint(base, planAngle(base, other), distance, point);
  point.z = floorElevation;
  return RTNORM;
}

// An answer of the chain's point prompts.
enum class Answer { Point, Selection, Undo, Enter, Cancelled };

Answer askChainPoint(const Point3* previous, Point3& point) {
  ads_point base, got;
  if (previous != nullptr) toAdsPoint(*previous, base);
  // The keywords hold only for the next input call, so they are set for every prompt; Undo is
  // offered once there is a previous point.
  acedInitGet(0, previous == nullptr ? "Selection" : "Selection Undo");
  const int status = previous == nullptr
                         ? acedGetPoint(nullptr, "\nSpecify start point or [Selection/Enter]:", got)
                         : acedGetPoint(base, "\nSpecify end point or [Selection/Undo]", got);
  if (status == RTNORM) point = {got[0], got[1], got[2]};
  if (status == RTNORM) return Answer::Point;
  if (status == RTNONE) return Answer::Enter;
  if (status != RTKWORD) return Answer::Cancelled;
  char word[kKeywordSize] = "";
  acedGetInput(word, sizeof word);
  return std::strcmp(word, "Undo") == 0 ? Answer::Undo : Answer::Selection;
}

int startChain(const std::string& layer, double floorElevation) {
  Point3 start;
  const Answer answer = askChainPoint(nullptr, start);
  if (answer == Answer::Cancelled) return kChainCancelled;
  if (answer == Answer::Point) {
    (void)snapToFloorLine(start, layer, floorElevation);  // a start near no single line stays
  } else if (pointOnSelectedLine(layer, floorElevation, start) != RTNORM) {
    return kChainCancelled;
  }
  return inputFunctionalLineChain(&start, 1, layer, floorElevation);
}

}  // namespace

int snapToFloorLine(Point3& point, const std::string& layer, double floorElevation) {
  double share = 0.0;
  getSetupReal(kPolylineStartVar, share);
  // The distance runs along the diagonals: a variable of 10 gives 3, hence corners about 2.12 away
  // in x and y and a square of side 4.24.
  const double d = kSnapShare * share;
  Point3 corners[2];
  polarPoint(point, 3 * piValue / 4, d, corners[0]);
  polarPoint(point, -piValue / 4, d, corners[1]);
  ads_point p1, p2;
  toAdsPoint(corners[0], p1);
  toAdsPoint(corners[1], p2);
  ads_name selection;
  if (acedSSGet("C", p1, p2, nullptr, selection) != RTNORM) return RTCAN;
  std::int32_t count = 0;
  acedSSLength(selection, &count);
  int found = 0;
  ads_name line = {0, 0};
  for (std::int32_t i = 0; i < count; ++i) {
    ads_name entity;
    if (acedSSName(selection, i, entity) != RTNORM || !isFloorLine(entity, layer, floorElevation)) continue;
    ++found;
    line[0] = entity[0];
    line[1] = entity[1];
  }
  // Freed before the count is tested, so every way out below leaves no selection set open.
  acedSSFree(selection);
  // With several candidates the name kept is merely the last one found, so the point is left
  // alone.
  if (found != 1) return RTCAN;
  Point3 ends[2];
  getLinePoints(line, ends);
  Point3 foot;
  perpendicularFoot(point, ends[0], ends[1], foot);
  point = foot;
  return RTNORM;
}

int pickFloorLine(const std::string& layer, Point3& picked, ads_name line, double floorElevation) {
  for (;;) {
    ads_point at;
    const int status = acedEntSel("\nSelect a wall line or a functional line:", line, at);
    // Only a pick that hit nothing is asked again; other errors end as a cancel.
    if (status == RTERROR && swapIntSysVar("ERRNO", -1) == kMissedPick) continue;
    if (status != RTNORM) return RTCAN;
    if (isFloorLine(line, layer, floorElevation)) {
      picked = {at[0], at[1], at[2]};
      return RTNORM;
    }
    printMessage("\nThe selected entity is neither a line representing a wall neither a functional line");
  }
}

bool makeFunctionalLine(ads_name line, const Point3& start, const Point3& end, const std::string& layer) {
  // The last entity must be read right after the LINE is made, as its name is what the chain later
  // erases.
  return makeLayerLine(layer, start, end) && acdbEntLast(line) == RTNORM;
}

// Each level keeps the name of the segment it drew. With A-B and B-C drawn, Undo at the next
// prompt returns to the level that drew B-C, which erases it and asks again from B; a second Undo
// erases A-B and asks again from A. Depth 0 only asks for the start and continues at depth 1.
int inputFunctionalLineChain(const Point3* previous, int depth, const std::string& layer, double floorElevation) {
  if (depth == 0) return startChain(layer, floorElevation);
  ads_name line;
  for (;;) {
    Point3 end;
    switch (askChainPoint(previous, end)) {
      case Answer::Enter: return kChainDone;
      case Answer::Undo: return kChainUndo;
      case Answer::Cancelled: return kChainCancelled;
      case Answer::Selection:
        if (pointOnSelectedLine(layer, floorElevation, end) != RTNORM) return kChainCancelled;
        makeFunctionalLine(line, *previous, end, layer);
        return kChainDone;
      case Answer::Point: break;
    }
    // Snapped before the segment exists, so the new LINE cannot be found as its own target.
    // Earlier segments of the chain lie on the same layer and can be.
    const bool onLine = snapToFloorLine(end, layer, floorElevation) == RTNORM;
    // Answered as a cancel, so the outer levels erase the segments already drawn.
    if (!makeFunctionalLine(line, *previous, end, layer)) return kChainCancelled;
    if (onLine) return kChainDone;
    const int rest = inputFunctionalLineChain(&end, depth + 1, layer, floorElevation);
    if (rest == kChainDone) return kChainDone;
    // Reached after both undo and cancel: the segment goes in either case, and only an undo loops
    // to ask for another end point.
    acdbEntDel(line);
    if (rest == kChainCancelled) return kChainCancelled;
  }
}

void cmd_FUNLINE() {
  double floorElevation = 0.0;
  getSetupReal(kFloorElevationVar, floorElevation);
  const std::string layer = catalogueLayerName(kFunctionalLineKey, true, floorElevation, true);
  (void)inputFunctionalLineChain(nullptr, 0, layer, floorElevation);  // each answer ends the command alike
}

}  // namespace trlv
