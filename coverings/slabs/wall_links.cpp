// The wall-slab link services of the 3D wall mesh.
#include "coverings/slabs/wall_links.h"

#include <cmath>
#include <numbers>

#include "adsgeom.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "coverings/model/application_entities.h"
#include "coverings/model/covering_model.h"
#include "coverings/slabs/wall_link_data.h"

namespace trlv {
namespace {

// The largest single-precision real: the start of the height search either way.
constexpr double kFarHeight = 3.4028234663852886e+38;

// The covering's soffit, or its top surface for the lower side.
PointNode* coveringPolygon(const ads_name entity, const resbuf* app, bool upper) {
  PointNode* polygon = readSlabVertices(entity);
  if (upper || polygon == nullptr) return polygon;
  int kind = kSlopeNone;
  const double percent = planeSlopePercent(polygon, kind);
  // The percentage is the tangent of the slope: 100 gives 45 degrees. A polygon of any kind but
  // kSlopeSloped is taken as level.
  const double degrees =
      kind == kSlopeSloped ? std::atan(percent / 100.0) * 180.0 / std::numbers::pi : 0.0;
  const double rise = slopeLength(storedCoveringThickness(app), degrees);
  // Every vertex rises by the same amount, so the top surface stays parallel to the soffit.
  for (PointNode* p = polygon; p != nullptr; p = p->next) p->point.z += rise;
  return polygon;
}

void addLinkedEntity(CoveringPlane*& head, const ads_name entity, double elevation, bool upper) {
  const resbuf* app = nullptr;
  // Only tells whether covering data is there. The list it returns is gone after the test, so app
  // is set again from slab, which lives until coveringPolygon has read it.
  if (applicationData(entity, xdata::kCovering, app)) {
    ResbufPtr slab = slabCoveringData(entity, app);
    if (!slab) return;  // a Z-profile, or data without flags
    pushCoveringPlane(head, coveringPolygon(entity, app, upper), elevation, true, false);
    return;
  }
  ResbufPtr stair = applicationData(entity, xdata::kStructurePlanes, app);
  if (!stair) return;
  for (PointList& outline : stairOutlines(app)) {
    pushCoveringPlane(head, outline.release(), elevation, true, true);
  }
}

double heightAt(const CoveringPlane& plane, const Point3& at) {
  return -(plane.a * at.x + plane.b * at.y + plane.d) / plane.c;
}

// Keeps the list in order of distance from end. With nodes at 0, 30 and 100 from it, a crossing at
// 50 passes 30, stops before 100 and goes in between.
void insertCrossing(PointNode* list, const Point3& crossing, const Point3& end) {
  const double along = distance3d(crossing, end);
  PointNode* at = list;
  for (; at->next != nullptr; at = at->next) {
    PointNode* next = at->next;
    // Compared before the distance test, so a point already listed is found before the walk can
    // stop at it.
    if (samePoint(next->point, crossing, true)) return;
    // A node must be farther by more than drawingTolerance to stop the walk; nodes at nearly the
    // same distance are passed, and so compared too.
    if (distance3d(next->point, end) - along > drawingTolerance) break;
  }
  PointNode* node = newPointNode(crossing.x, crossing.y, crossing.z, 1, 0, 0, 0);
  node->next = at->next;
  at->next = node;
}

}  // namespace

CoveringPlane* linkedCoveringPlanes(const std::vector<SegmentLinks>& segments, double elevation,
                                    bool& ruleOut, double& elevationOut, bool upper) {
  CoveringPlane* head = nullptr;
  for (const SegmentLinks& segment : segments) {
    const LinkValues& side = upper ? segment.upper : segment.lower;
    // Neither output is given a starting value here: what the caller put in stays when no segment
    // sets it.
    if (!upper || side.elevation != 0.0) elevationOut = side.elevation;  // 0 above: by floor
    if (side.rule != 0) ruleOut = side.rule > 0;
    for (const StringNode* h = side.handles; h != nullptr; h = h->next) {
      ads_name entity;
      if (resolveHandle(h->text.get(), entity)) addLinkedEntity(head, entity, elevation, upper);
    }
  }
  return head;
}

const CoveringPlane* nearestCovering(const CoveringPlane* planes, const Point3& p1,
                                     const Point3& p2, bool rule, bool upper) {
  if (planes == nullptr) return nullptr;
  // Only the first node is taken this way; a node without outline further down is passed over by
  // the loop.
  if (planes->outline == nullptr) return planes;  // a plane over everything
  Point3 m;
  midPoint(p1, p2, m);
  // With planes at 270 and 300 over the midpoint, the upper side gets 300 when rule is true and
  // 270 when it is false; the lower side gets the opposite.
  const bool highest = rule == upper;
  double best = highest ? -kFarHeight : kFarHeight;
  const CoveringPlane* found = nullptr;
  for (const CoveringPlane* p = planes; p != nullptr; p = p->next) {
    if (p->outline == nullptr || pointInPolygonArea(m, p->outline, 1) == 0) continue;
    const double z = heightAt(*p, m);
    // The strict comparison keeps the earlier node when two heights are equal.
    if (highest ? z > best : z < best) {
      best = z;
      found = p;
    }
  }
  return found;
}

PointNode* splitWallEdgeByCoverings(const Point3& start, const Point3& end,
                                    const CoveringPlane* planes) {
  PointNode* list = newPointNode(end.x, end.y, end.z, 1, 0, 0, 0);
  list->next = newPointNode(start.x, start.y, start.z, 1, 0, 0, 0);
  const ads_point from = {start.x, start.y, start.z};
  const ads_point to = {end.x, end.y, end.z};
  for (const CoveringPlane* p = planes; p != nullptr; p = p->next) {
    for (PointNode* v = p->outline; v != nullptr; v = v->next) {
      const PointNode* w = nextVertex(p->outline, v);
      const ads_point a = {v->point.x, v->point.y, v->point.z};
      const ads_point b = {w->point.x, w->point.y, w->point.z};
      ads_point at;
      // The 1 limits acdbInters to points lying on both segments, not on their extensions. The
      // test is in 3D, so an outline flattened to one elevation cuts a level wall edge only at
      // that same height.
      if (acdbInters(a, b, from, to, 1, at) != RTNORM) continue;
      const Point3 crossing{at[0], at[1], at[2]};
      // Both ends are in the list from the start, so a crossing there would make a stretch of no
      // length.
      if (distance3d(crossing, start) < drawingTolerance ||
          distance3d(crossing, end) < drawingTolerance) {
        continue;
      }
      insertCrossing(list, crossing, end);
    }
  }
  return list;
}

}  // namespace trlv
