// The pickers of a wall corner, a slab and an accessory's main object.
#include "objects/placement/host_pickers.h"

#include <limits>

#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/wall_entity.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_fitting_values.h"
#include "objects/placement/host_picker_prompts.h"

namespace trlv {
namespace {

const PickerPrompts kCornerPrompts = {
    "\nSelect one of the two lines that forms the corner:",
    "\nSelect one of the two lines that forms the corner or [Modify parameters/Replace]:",
    "\nSelect one of the two lines that forms the corner or Enter to exit:",
    "\nSelect one of the two lines that forms the corner or Enter to accept the previous position:"};
// The first two prompts offer Enter because pickAccessoryPoint passes 0 as the outcome of Enter in
// the first cycle.
const PickerPrompts kAccessoryPrompts = {
    "\nSpecify an accessories insertion point on the main object or Enter for free insertion:",
    "\nSpecify an accessories insertion point on the main object/Enter for free insertion or "
    "[Modify parameters/Replace:",
    "\nSpecify an accessories insertion point on the main object or Enter to exit:",
    "\nSpecify an accessories insertion point on the main object or Enter to leave unmoved:"};
const PickerPrompts kSlabPrompts = {
    "\nSelect the slab on which to insert the object:",
    "\nSelect the slab on which to insert the object or Enter to exit or [Modify "
    "parameters/Replace]:",
    "\nSelect the slab on which to insert the object or Enter to exit:",
    "\nSelect the slab on which to insert the object or Enter to accept the previous position:"};

// The line across the picked one through the pick point, nearest to it within the probe.
int takeCornerOtherLine(ObjectContext& context, const Point3& at, const Point3& start,
                        const Point3& end) {
  Point3 probe[2];
  offsetPoints(start, end, at, kWallProbeLength * fittingUnitFactor(), probe);
  // Starts at the largest double so that the first crossing found is taken; the strict comparison
  // below keeps the earlier line when two are equally near.
  double best = std::numeric_limits<double>::max();
  // Cleared so that hasEntity after the scan tells whether this pick found a line, not whether an
  // earlier one did.
  clearEntity(context.otherHostEntity);
  const bool any = forEachWallEntity("LINE", context.elevation, true, {context.hostEntity},
                                     [&](const ads_name line) {
    Point3 ends[2], crossing;
    // The order of the tests matters: ends is filled by the first and crossing by the second,
    // before the distance is measured.
    if (getLinePoints(line, ends) &&
        intersectHostLines(probe[0], probe[1], ends[0], ends[1], true, crossing) &&
        distance3d(at, crossing) < best) {
      best = distance3d(at, crossing);
      copyEntity(context.otherHostEntity, line);
    }
    // Returning true carries the scan on; the nearest line is known only once all have been
    // compared.
    return true;
  });
  // No wall line was visited at all, which ends the pick without a message, unlike lines that do
  // not cross the probe.
  if (!any) return -1;
  if (!hasEntity(context.otherHostEntity)) {
    acutPrintf("\nCannot find the other side of the wall");
    return -1;
  }
  context.alignment = 2;
  // Every result but 1 becomes -1, since 0 would read as Enter and 2 as kAskAgain in
  // pickWithPrompts.
  return fitBetweenHostLines(context) == 1 ? 1 : -1;
}

}  // namespace

// A pick that fails the wall check or does not snap is asked again, while a corner that cannot be
// completed ends the picker with -1.
int pickWallCorner(ObjectContext& context, int cycle) {
  return pickWithPrompts(context, cycle, kCornerPrompts, kAskAgain,
                         [&](const ads_name picked, const Point3& point) {
    copyEntity(context.hostEntity, picked);
    // Kept local until the checks pass, so a rejected pick leaves context.elevation as it was.
    double elevation = 0.0;
    Point3 at;
    if (!checkWallEntity(picked, "LINE", true, elevation, false, false) ||
        !snapPoint(point, "_NEAR", at)) {
      return kAskAgain;
    }
    // Must be set before takeCornerOtherLine, which scans for wall lines at context.elevation.
    context.elevation = elevation;
    Point3 ends[2];
    getLinePoints(picked, ends);
    // Puts the end nearer to the pick first, as that is the corner end. On a line from (0,0) to
    // (10,0) picked at (8,0) the distances are 8 and 2, so the ends swap and the insertion point
    // becomes (10,0).
    if (distance3d(at, ends[1]) < distance3d(at, ends[0])) swapPoint(ends[0], ends[1]);
    context.insertionPoint = ends[0];
    return takeCornerOtherLine(context, at, ends[0], ends[1]);
  });
}

int pickAccessoryPoint(ObjectContext& context, int cycle) {
  return pickWithPrompts(context, cycle, kAccessoryPrompts, 0,
                         [&](const ads_name picked, const Point3& point) {
    copyEntity(context.hostEntity, picked);
    Point3 at;
    // The object goes to the end point that the pick snaps to, not to the pick itself; without one
    // the user is asked again.
    if (!snapPoint(point, "_END", at)) return kAskAgain;
    ResbufPtr data = getAppXData(picked, xdata::kParameters);
    if (!data) {
      acutPrintf("\nSelected object is invalid");
      return kAskAgain;
    }
    const resbuf* rotation = findGroup(data.get(), 50);
    // Data without a group 50 counts as unrotated.
    context.rotation = rotation ? rotation->resval.rreal : 0.0;
    context.insertionPoint = at;
    context.elevation = at.z;
    return 1;
  });
}

// The pick point is ignored because the plane is read from the slab entity. An entity without
// covering data is asked again, but a slab whose plane cannot be read ends the picker with -1.
int pickSlab(ObjectContext& context, int cycle) {
  return pickWithPrompts(context, cycle, kSlabPrompts, kAskAgain,
                         [&](const ads_name picked, const Point3&) {
    // readSlabPlane receives only the context, so the slab has to be in hostEntity before it is
    // called.
    copyEntity(context.hostEntity, picked);
    ResbufPtr data;
    if (slabCoveringData(picked, data) == nullptr) {
      acutPrintf("\nThe selected object is not a slab");
      return kAskAgain;
    }
    return readSlabPlane(context) == 1 ? 1 : -1;
  });
}

}  // namespace trlv
