// Picks and windows against entities.
#include "cmds/edit_hit_test.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "db/entities/entity_draw.h"
#include "ed/drawn_geometry.h"
#include "ed/pick_geometry.h"

namespace trlvhost {
namespace {

double distanceToBox(const AcDbExtents& e, const AcGePoint3d& p) {
  const double dx = std::max({e.minPoint().x - p.x, 0.0, p.x - e.maxPoint().x});
  const double dy = std::max({e.minPoint().y - p.y, 0.0, p.y - e.maxPoint().y});
  return std::hypot(dx, dy);
}

// What a block reference draws, in the world: a pick inside its extents that meets none of
// it finds what lies under it.
std::optional<double> drawnDistance(AcDbEntity& reference, const AcGePoint3d& p) {
  CollectingWorldDraw collector;
  TransformedGeometry geometry(collector.geometry(), AcGeMatrix3d::kIdentity);
  WorldDrawOn draw(geometry);
  // What worldDraw answers (viewport-dependent drawing) does not matter headless.
  reference.worldDraw(&draw);
  const std::vector<DrawnPrimitive> primitives = collector.takePrimitives();
  if (primitives.empty()) return std::nullopt;
  return planDistance(primitives, p);
}

}  // namespace

std::optional<double> pickDistance(AcDbEntity& entity, const AcGePoint3d& p) {
  CurvePath path;
  if (entityPath(entity, path)) {
    NearestPoint nearest;
    if (nearestOnPath(path, p, true, nearest)) return nearest.distance;
  }
  if (AcDbBlockReference::cast(&entity) != nullptr) {
    if (const std::optional<double> drawn = drawnDistance(entity, p)) return drawn;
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
