// The existing wall lines a new wall starts on or arrives at: found, split and opened between
// the new wall's sides, and given back whole when the run is cancelled.
#include <numbers>

#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/line_index.h"
#include "core/geometry/points.h"
#include "core/geometry/wall_entity.h"
#include "walls/drawing/wall_jig.h"
#include "walls/editing/wall_line_edits.h"

namespace trlv {

namespace {

bool sameName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

// Keeps the ends of the line, the one nearer the point first.
void storeEnds(const ads_name line, const Point3& near, ExistingWall& wall) {
  Point3 ends[2];
  getLinePoints(line, ends);
  bool swap = distance2d(near, ends[1]) < distance2d(near, ends[0]);
  wall.ends[0] = ends[swap ? 1 : 0];
  wall.ends[1] = ends[swap ? 0 : 1];
  wall.reversed = swap;
  wall.line[0] = line[0];
  wall.line[1] = line[1];
  wall.split[0] = wall.split[1] = 0;
}

}  // namespace

bool AJIG_MURO::findWallAt(const Point3& point, ExistingWall& wall, bool arrive) {
  double reach = 0.3 * dragged().startThickness;
  Point3 corner1, corner2;
  polarPoint(point, 0.75 * std::numbers::pi, reach, corner1);
  polarPoint(point, -0.25 * std::numbers::pi, reach, corner2);
  const TRLV_MUROJ* before = arrive ? previous() : nullptr;
  ads_name found = {0, 0};
  int kept = 0;
  // What a crossing window there selects, less what is no wall LINE of the floor.
  for (const IndexedLine& line : linesCrossingWindow(corner1, corner2)) {
    ads_name entity;
    if (acdbGetAdsName(entity, line.id) != Acad::eOk) continue;
    double elevation = m_elevation;
    if (!checkWallEntity(entity, "LINE", false, elevation, true, true)) continue;
    if (before != nullptr && (sameName(entity, before->side1Entity) || sameName(entity, before->side2Entity))) continue;
    found[0] = entity[0];
    found[1] = entity[1];
    ++kept;
  }
  if (kept != 1) return false;
  storeEnds(found, point, wall);
  return true;
}

bool AJIG_MURO::selectWall(ExistingWall& wall, bool arrive) {
  const char* prompt = arrive ? "\nSelect the wall to which arrive:" : "\nSelect the wall from which to start:";
  for (;;) {
    ads_name entity;
    ads_point pick;
    int status = acedEntSel(prompt, entity, pick);
    if (status == RTCAN || status == RTNONE) return false;
    if (status != RTNORM) continue;
    double elevation = m_elevation;
    if (!checkWallEntity(entity, "LINE", true, elevation, true, false)) continue;
    storeEnds(entity, {pick[0], pick[1], pick[2]}, wall);
    return true;
  }
}

// The line keeps the piece from the nearer end, whichever of its own ends that is, so that the
// two pieces never overlap.
void AJIG_MURO::splitWall(ExistingWall& wall, const Point3& point) {
  if (!m_cleanup || !wall.known()) return;
  if (copyLine(wall.line, point, wall.ends[1], wall.split)) setLinePoints(wall.line, &wall.ends[0], &point);
}

void AJIG_MURO::joinWall(TRLV_MUROJ& segment, ExistingWall& wall, bool atStart) {
  if (!wall.known() || segment.isCurved()) return;
  Point3 meets[2];
  SegmentSide* sides[2] = {&segment.side1, &segment.side2};
  for (int i = 0; i < 2; ++i) {
    if (!intersectHostLines(wall.ends[0], wall.ends[1], sides[i]->start, sides[i]->end, false, meets[i])) return;
    meets[i].z = m_elevation;
  }
  for (int i = 0; i < 2; ++i) (atStart ? sides[i]->start : sides[i]->end) = meets[i];
  if (!m_cleanup || !wall.isSplit()) return;
  bool firstNearer = distance2d(meets[0], wall.ends[0]) <= distance2d(meets[1], wall.ends[0]);
  setLinePoints(wall.line, nullptr, &meets[firstNearer ? 0 : 1]);
  setLinePoints(wall.split, &meets[firstNearer ? 1 : 0], nullptr);
}

void AJIG_MURO::restoreWall(ExistingWall& wall) {
  if (!wall.isSplit()) return;
  acdbEntDel(wall.split);
  const Point3& start = wall.ends[wall.reversed ? 1 : 0];
  const Point3& end = wall.ends[wall.reversed ? 0 : 1];
  setLinePoints(wall.line, &start, &end);
  wall.split[0] = wall.split[1] = 0;
}

}  // namespace trlv
