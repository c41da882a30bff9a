// The break commands TRLVBREAKA (an object cut in two at a point), TRLVBREAKX (the part
// between two points taken out) and TRLVBLA (the wall lines and arcs of the current floor
// broken where a sequence of points crosses them).
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "utilities/common/picks.h"
#include "utilities/common/point_sequence.h"
#include "utilities/common/selection_set.h"
#include "utilities/editing/host_breaks.h"

namespace trlv {
namespace {

constexpr int kFloorElevation = 0;  // SQPAV

// Picks until a breakable entity; every error asks again. False on cancel.
bool pickBreakable(ads_name entity) {
  for (;;) {
    PickedEntity picked;
    if (pickEntity("\nSelect the object to break:", PickMode::TopLevel, picked, true) != PickOutcome::Picked) return false;
    if (isBreakableEntity(entityText(picked.name, 0).c_str())) {
      entity[0] = picked.name[0];
      entity[1] = picked.name[1];
      return true;
    }
    acutPrintf("\nYou can't break this object");
  }
}

bool askPoint(const Point3* base, const char* prompt, Point3& point) {
  ads_point from, answer;
  if (base != nullptr) toAdsPoint(*base, from);
  if (acedGetPoint(base != nullptr ? from : nullptr, prompt, answer) != RTNORM) return false;
  point = {answer[0], answer[1], answer[2]};
  return true;
}

// Calls each with every entity of the type on the wall layers of the floor.
template <class Each>
void forEachOnWallLayers(const char* type, double elevation, Each each) {
  SelectionSet set;
  if (!selectOnWallLayers(type, set.fill(), elevation, false)) return;
  set.held();
  for (std::int32_t i = 0; i < set.size(); ++i) {
    ads_name entity;
    if (set.at(i, entity)) each(entity);
  }
}

// The wall lines the segment crosses, broken at the crossings.
void breakWallLines(const Point3& a, const Point3& b, double elevation) {
  forEachOnWallLayers("LINE", elevation, [&](const ads_name line) {
    Point3 ends[2], at;
    if (getLinePoints(line, ends) && intersectHostLines(a, b, ends[0], ends[1], true, at))
      (void)breakEntityAt(line, at, at);  // a refused break leaves the line whole
  });
}

// The wall arcs the segment crosses, broken at each crossing on the arc.
void breakWallArcs(const Point3& a, const Point3& b, double elevation) {
  forEachOnWallLayers("ARC", elevation, [&](const ads_name arc) {
    ArcData data;
    Point3 first, second;
    if (!getArcData(arc, data) || !intersectLineCircle(a, b, data.centre, data.radius, first, second)) return;
    const bool distinct = distance2d(first, second) > EPS;
    for (const Point3* at : {&first, &second}) {
      if (at == &second && !distinct) break;
      if (isPointOnSegment2d(*at, a, b, drawingTolerance) && isPointOnArc(*at, data, true)) (void)breakEntityAt(arc, *at, *at);
    }
  });
}

}  // namespace

void cmd_BREAKA() {
  ads_name entity;
  Point3 at;
  if (!pickBreakable(entity) || !askPoint(nullptr, "\nSpecify the breakpoint:", at)) return;
  (void)breakEntityAt(entity, at, at);  // BREAK reports its own refusals
}

void cmd_BREAKX() {
  ads_name entity;
  Point3 first, second;
  if (!pickBreakable(entity) || !askPoint(nullptr, "\nSpecify the first breakpoint:", first) ||
      !askPoint(&first, "\nSpecify the second breakpoint:", second))
    return;
  (void)breakEntityAt(entity, first, second);
}

void cmd_BLA() {
  PointList points;
  if (inputPointSequence("\nFirst point of the breaking sequence:", points) < 2) return;
  const double elevation = setupReal(kFloorElevation);
  for (PointNode* p = points.get(); p != nullptr; p = p->next) p->point.z = elevation;
  ScopedIntSysVar snaps("OSMODE", 0);
  for (PointNode* p = points.get(); p->next != nullptr; p = p->next) {
    breakWallLines(p->point, p->next->point, elevation);
    breakWallArcs(p->point, p->next->point, elevation);
  }
}

}  // namespace trlv
