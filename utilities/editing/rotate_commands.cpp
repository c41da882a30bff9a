// TRLVROTATEAS (a selection rotated from an old reference angle to a new one) and
// TRLVROTSNAP (the snap angle taken from a picked line, polyline segment or arc).
#include <strings.h>

#include <cmath>
#include <cstring>

#include "core/commands/command_handlers.h"
#include "core/geometry/quiet_command.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "docapi.h"
#include "edapi.h"
#include "utilities/common/entity_changes.h"
#include "utilities/common/picks.h"

namespace trlv {
namespace {

constexpr int kRadians = 3;  // AUNITS

bool groupPoint(const ads_name entity, int code, ads_point out) {
  ResbufPtr data(acdbEntGet(entity));
  resbuf* group = data ? findGroup(data.get(), code) : nullptr;
  if (group == nullptr) return false;
  std::memcpy(out, group->resval.rpoint, sizeof(ads_point));
  return true;
}

// The vertex after a polyline VERTEX: the next one, or the first after the last.
bool nextVertex(const ads_name vertex, ads_name next) {
  if (acdbEntNext(vertex, next) != RTNORM) return false;
  if (strcasecmp(entityText(next, 0).c_str(), "VERTEX") == 0) return true;
  ResbufPtr end(acdbEntGet(next));  // the SEQEND names its polyline in group -2
  resbuf* owner = end ? findGroup(end.get(), -2) : nullptr;
  return owner != nullptr && acdbEntNext(owner->resval.rlname, next) == RTNORM;
}

// The two points giving the entity's direction, in its own coordinates; false, with the
// message, for an entity without one.
bool angleLinePoints(const ads_name entity, ads_point first, ads_point second) {
  const std::string type = entityText(entity, 0);
  if (strcasecmp(type.c_str(), "LINE") == 0 || strcasecmp(type.c_str(), "TRACE") == 0)
    return groupPoint(entity, 10, first) && groupPoint(entity, 11, second);
  if (strcasecmp(type.c_str(), "VERTEX") == 0) {
    ads_name next;
    return groupPoint(entity, 10, first) && nextVertex(entity, next) && groupPoint(next, 10, second);
  }
  if (strcasecmp(type.c_str(), "ARC") == 0) {
    ads_point centre;
    if (!groupPoint(entity, 10, centre)) return false;
    const double r = entityReal(entity, 40, 0.0), start = entityReal(entity, 50, 0.0), end = entityReal(entity, 51, 0.0);
    first[0] = centre[0] + r * std::cos(start);
    first[1] = centre[1] + r * std::sin(start);
    second[0] = centre[0] + r * std::cos(end);
    second[1] = centre[1] + r * std::sin(end);
    first[2] = second[2] = centre[2];
    return true;
  }
  acutPrintf("\nThe object does not have an angle");
  return false;
}

// A point of the picked entity's block taken to the current UCS.
void toUcs(const ads_matrix xform, ads_point p) {
  ads_point world;
  for (int r = 0; r < 3; ++r) world[r] = xform[r][0] * p[0] + xform[r][1] * p[1] + xform[r][2] * p[2] + xform[r][3];
  resbuf from{}, to{};
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 0;
  to.resval.rint = 1;
  if (acedTrans(world, &from, &to, 0, p) != RTNORM) std::memcpy(p, world, sizeof world);
}

// The angle of the picked entity from the point nearer the pick; false when it has none.
bool pickedAngle(const PickedEntity& picked, double& angle) {
  ads_point a, b;
  if (!angleLinePoints(picked.name, a, b)) return false;
  toUcs(picked.xform, a);
  toUcs(picked.xform, b);
  const double da = std::hypot(a[0] - picked.point[0], a[1] - picked.point[1]);
  const double db = std::hypot(b[0] - picked.point[0], b[1] - picked.point[1]);
  if (db < da) std::swap(a, b);
  angle = std::atan2(b[1] - a[1], b[0] - a[0]);
  if (angle < 0.0) angle += 2.0 * std::acos(-1.0);
  return true;
}

void setRealVar(const char* name, double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  (void)acedSetVar(name, &rb);  // SNAPANG takes any angle
}

}  // namespace

void cmd_ROTATEAS() {
  SelectionSet set;
  if (!selectObjects(set) || set.empty()) return;
  ads_point base;
  double from = 0.0, to = 0.0;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, "\nBase point:", base) != RTNORM) return;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetAngle(base, "\nSpecify the old reference angle:", &from) != RTNORM) return;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetAngle(base, "\nNew angle:", &to) != RTNORM) return;
  ScopedIntSysVar radians("AUNITS", kRadians);
  // ROTATE reports its own refusals.
  (void)runQuietCommand(RTSTR, "_ROTATE", RTPICKS, set.name(), RTSTR, "", RTPOINT, base, RTSTR, "_R", RTREAL, from,
                        RTREAL, to);
}

void cmd_ROTSNAP() {
  ads_point last;
  const bool kept = swapPointSysVar("LASTPOINT", nullptr, last) == RTNORM;
  PickedEntity picked;
  double angle = 0.0;
  switch (pickEntity("\nSelect the reference line or Enter to set to zero:", PickMode::Nested, picked)) {
    case PickOutcome::Cancelled: return;
    case PickOutcome::Enter: break;
    case PickOutcome::Picked:
      if (!pickedAngle(picked, angle)) return;
      break;
  }
  setRealVar("SNAPANG", angle);
  (void)swapIntSysVar("SNAPMODE", 0);
  const ads_point origin = {0, 0, 0};
  (void)swapPointSysVar("SNAPBASE", origin, nullptr);
  if (kept) (void)swapPointSysVar("LASTPOINT", last, nullptr);
}

}  // namespace trlv
