// Picks and windows against entities.
#include "cmds/edit_hit_test.h"

#include <algorithm>
#include <cmath>

namespace trlvhost {
namespace {

double distanceToBox(const AcDbExtents& e, const AcGePoint3d& p) {
  const double dx = std::max({e.minPoint().x - p.x, 0.0, p.x - e.maxPoint().x});
  const double dy = std::max({e.minPoint().y - p.y, 0.0, p.y - e.maxPoint().y});
  return std::hypot(dx, dy);
}

}  // namespace

std::optional<double> pickDistance(const AcDbEntity& entity, const AcGePoint3d& p) {
  CurvePath path;
  if (entityPath(entity, path)) {
    NearestPoint nearest;
    if (nearestOnPath(path, p, true, nearest)) return nearest.distance;
  }
  AcDbExtents extents;
  if (entity.getGeomExtents(extents) != Acad::eOk || extents.isEmpty()) return std::nullopt;
  return distanceToBox(extents, p);
}

bool insideWindow(const AcDbEntity& entity, const PlanWindow& window) {
  AcDbExtents extents;
  return entity.getGeomExtents(extents) == Acad::eOk && window.containsExtents(extents);
}

bool crossesWindow(const AcDbEntity& entity, const PlanWindow& window) {
  if (insideWindow(entity, window)) return true;
  CurvePath path;
  if (entityPath(entity, path)) return pathMeetsWindow(path, window);
  AcDbExtents extents;
  return entity.getGeomExtents(extents) == Acad::eOk && window.overlapsExtents(extents);
}

}  // namespace trlvhost
