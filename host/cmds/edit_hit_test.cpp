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

// The plan distance from p to what the entity draws, in the world; none when it draws nothing.
std::optional<double> drawnDistance(AcDbEntity& entity, const AcGePoint3d& p) {
  CollectingWorldDraw collector;
  TransformedGeometry geometry(collector.geometry(), AcGeMatrix3d::kIdentity);
  WorldDrawOn draw(geometry);
  // What worldDraw answers (viewport-dependent drawing) does not matter headless.
  entity.worldDraw(&draw);
  const std::vector<DrawnPrimitive> primitives = collector.takePrimitives();
  if (primitives.empty()) return std::nullopt;
  return planDistance(primitives, p);
}

}  // namespace

std::optional<PickHit> pickHit(AcDbEntity& entity, const AcGePoint3d& p, double aperture) {
  CurvePath path;
  if (entityPath(entity, path)) {
    NearestPoint nearest;
    if (nearestOnPath(path, p, true, nearest)) {
      if (nearest.distance > aperture) return std::nullopt;
      return PickHit{nearest.distance, true};
    }
  }
  AcDbExtents extents;
  if (entity.getGeomExtents(extents) != Acad::eOk || extents.isEmpty()) return std::nullopt;
  const double d = distanceToBox(extents, p);
  if (d > aperture) return std::nullopt;
  // A block reference counts as hit on its drawing when it draws something within the
  // aperture; it keeps its distance to the extents, so it still wins over what lies in it.
  bool onDrawing = true;
  if (AcDbBlockReference::cast(&entity) != nullptr) {
    const std::optional<double> drawn = drawnDistance(entity, p);
    onDrawing = drawn && *drawn <= aperture;
  }
  return PickHit{d, onDrawing};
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
