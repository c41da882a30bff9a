// Picking wall entities.
#include "walls/wall_picker.h"

#include <cstring>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/wall_entity.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "walls/entity_names.h"

namespace trlv {
namespace {

constexpr int kMissedPick = 7;       // ERRNO after a pick that found nothing
constexpr int kUnitFactorVar = 5;    // SFTMTCM
constexpr double kWindowReach = 5.0;  // the crossing window's corners, in unit factors from the pick

bool acceptsAs(const ads_name entity, const char* kind, double& elevation, bool checkElevation) {
  const bool both = std::strcmp(kind, "TUTTO") == 0;
  const char* first = both ? "LINE" : kind;
  if (checkWallEntity(entity, first, false, elevation, checkElevation, false)) return true;
  return both && checkWallEntity(entity, "ARC", false, elevation, checkElevation, false);
}

// The first entity of a crossing window around the point that is a wall entity of the kind.
bool pickByWindow(const Point3& at, const char* kind, ads_name entity, double& elevation, bool checkElevation) {
  double unitFactor = 1.0;
  if (!getSetupReal(kUnitFactorVar, unitFactor)) unitFactor = 1.0;
  Point3 corner1, corner2;
  polarPoint(at, 0.75 * piValue, kWindowReach * unitFactor, corner1);
  polarPoint(at, -0.25 * piValue, kWindowReach * unitFactor, corner2);
  ads_point p1, p2;
  toAdsPoint(corner1, p1);
  toAdsPoint(corner2, p2);
  HeldSelection window;
  window.hold(acedSSGet("_C", p1, p2, nullptr, window.fill()) == RTNORM);
  for (std::int32_t i = 0, n = window.length(); i < n; ++i) {
    if (window.name(i, entity) && acceptsAs(entity, kind, elevation, checkElevation)) return true;
  }
  clearEntityName(entity);
  return false;
}

// Walls of several floors lie over one another in plan, and the host picks whichever is on
// top: a wall entity of the current floor under the pick wins over the picked one of another
// floor, so that walls, slabs and 3D faces of other floors take no part where the current
// floor has a wall.
int pickOnAnyFloor(const Point3& at, const char* kind, ads_name entity, double& elevation) {
  double current = 0.0;
  getSetupReal(kFloorElevationIndex, current);
  double floor = current;
  if (acceptsAs(entity, kind, floor, true)) {
    elevation = floor;
    return kPickFound;
  }
  const ads_name picked = {entity[0], entity[1]};
  double pickedFloor = 0.0;
  const bool pickedIsWall = acceptsAs(picked, kind, pickedFloor, false);
  if (pickByWindow(at, kind, entity, floor, true)) {
    elevation = floor;
    return kPickFound;
  }
  if (pickedIsWall) {
    entity[0] = picked[0];
    entity[1] = picked[1];
    elevation = pickedFloor;
    return kPickFound;
  }
  return pickByWindow(at, kind, entity, elevation, false) ? kPickFound : kPickNoWall;
}

}  // namespace

int pickWallEntity(const char* kind, const char* prompt, ads_name entity, double& elevation, bool checkElevation,
                   std::string* keywords, Point3* pick) {
  ads_point point;
  for (;;) {
    if (keywords != nullptr && !keywords->empty()) acedInitGet(0, keywords->c_str());
    const int status = acedEntSel(prompt, entity, point);
    if (status == RTNORM) break;
    if (status == RTKWORD && keywords != nullptr) {
      char typed[512] = {};
      acedGetInput(typed, sizeof typed);
      *keywords = typed;
      return kPickKeyword;
    }
    if (status == RTCAN) return kPickCancelled;
    if (status != RTERROR || swapIntSysVar("ERRNO", -1) != kMissedPick) return kPickError;
  }
  ads_point snapped;
  if (acedOsnap(point, "_NEAR", snapped) == RTNORM) std::memcpy(point, snapped, sizeof point);
  const Point3 at{point[0], point[1], point[2]};
  if (pick != nullptr) *pick = at;
  if (checkElevation) {
    if (acceptsAs(entity, kind, elevation, true)) return kPickFound;
    return pickByWindow(at, kind, entity, elevation, true) ? kPickFound : kPickNoWall;
  }
  return pickOnAnyFloor(at, kind, entity, elevation);
}

}  // namespace trlv
