// Whether a pick or a window finds an entity, in the plan (XY): a curve by its own shape, a
// block reference by what it draws, any other entity by its extents.
#pragma once

#include <optional>

#include "cmds/edit_curve_geometry.h"

namespace trlvhost {

// [entity open for read] The plan distance from p to the entity: a block reference by what
// it draws, as acedEntSel picks it; none when it has no extents.
std::optional<double> pickDistance(AcDbEntity& entity, const AcGePoint3d& p);
// [entity open for read] Wholly inside the window.
bool insideWindow(const AcDbEntity& entity, const PlanWindow& window);
// [entity open for read] Inside or crossing the border of the window.
bool crossesWindow(const AcDbEntity& entity, const PlanWindow& window);

}  // namespace trlvhost
