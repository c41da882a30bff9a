// The shadow steps of the model collection.
#include "views/view_shadows.h"

#include "core/geometry/host_points.h"
#include "core/geometry/user_break.h"
#include "views/cast_shadows.h"
#include "views/shadow_grid.h"
#include "views/shadow_groups.h"
#include "views/view_state.h"

namespace trlv {

// Groups the view's faces on a grid over its extents, casts shadows from the groups and derives
// the light angle. Cancelling leaves the angle unchanged.
void computeViewShadows(CSezione& view) {
  const ShadowGrid grid = makeShadowGrid(view.extents);
  ShadowGroup* groups = nullptr;
  view.faces = groupShadowFaces(view.faces, grid, groups);
  if (userBreak()) view.cancelled = true;
  if (!view.cancelled) {
    view.shadowEntries = computeShadows(groups, view.viewMatrix, view.lightDirection, view.cancelled);
  }
  // Freed before the cancel test, so a break releases the groups too.
  freeShadowGroups(groups);
  if (view.cancelled) return;
  Point3 origin;
  Point3 light;
  // Both points pass through the same matrix, so any translation in it cancels out of the angle.
  transformPoint(view.viewMatrix, {0.0, 0.0, 0.0}, origin);
  transformPoint(view.viewMatrix, view.lightDirection, light);
  view.lightAngle = planAngle(origin, light);
}

}  // namespace trlv
