// Whether a pick or a window finds an entity, in the plan (XY): a curve by its own shape, any
// other entity by its extents; a block reference that draws nothing near a pick ranks last.
#pragma once

#include <optional>

#include "cmds/edit_curve_geometry.h"

namespace trlvhost {

// A pick within the aperture of an entity: on what it draws (a curve's own shape, anything
// else's extents, a block reference's extents when it draws something near the pick), or only
// inside the extents of a block reference that draws nothing there.
struct PickHit {
  double distance = 0.0;  // in plan
  bool onDrawing = false;
};
// [entity open for read] The hit of a pick at p within the aperture; none when it misses.
std::optional<PickHit> pickHit(AcDbEntity& entity, const AcGePoint3d& p, double aperture);
// [entity open for read] Wholly inside the window.
bool insideWindow(const AcDbEntity& entity, const PlanWindow& window);
// [entity open for read] Inside or crossing the border of the window.
bool crossesWindow(const AcDbEntity& entity, const PlanWindow& window);

}  // namespace trlvhost
