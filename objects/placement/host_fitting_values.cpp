// Shared values and walks of host fitting and the host pickers.
#include "objects/placement/host_fitting_values.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/xdata_names.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/records/drawing_values.h"

namespace trlv {

double fittingUnitFactor() { return setupNumber(setupvar::kUnitFactor); }

// A missing number is passed over silently, so the caller gets no sign that nothing was stored.
void setExistingParameter(ObjectContext& context, int number, double value) {
  if (ParameterRecord* record = findParameter(number, context.parameters)) record->value = value;
}

double normalAngle(double angle) {
  const double full = 2.0 * piValue;
  // fmod keeps the sign of its argument, hence the added turn: 5 pi gives pi, while -pi / 2 stays
  // negative and becomes 3 pi / 2.
  angle = std::fmod(angle, full);
  return angle < 0.0 ? angle + full : angle;
}

void setTurnTexts(ObjectContext& context, double low, double high, bool invert) {
  // Both limits are exclusive and no full turns are removed here, so callers bring the rotation to
  // a non-negative angle first. At 0.5 pi with the band 0.24 to 1.24, parameter 16 becomes 1, or 0
  // with invert.
  const bool inside = context.rotation > low * piValue && context.rotation < high * piValue;
  setSystemValue(16, inside != invert ? 1.0 : 0.0, context.parameters);
}

// The result points into the chain owned by data and is valid only while the caller keeps it.
resbuf* slabCoveringData(const ads_name entity, ResbufPtr& data) {
  constexpr int kLastSlabKind = 15;  // covering kinds above are roofs and profiles
  data = getAppXData(entity, xdata::kCovering);
  resbuf* app = data ? findXDataApp(data.get(), xdata::kCovering) : nullptr;
  const resbuf* kind = app ? findGroup(app, 1070) : nullptr;
  // No covering data, no integer item and a kind above the limit all end as null: 15 passes, 16
  // does not.
  return kind != nullptr && kind->resval.rint <= kLastSlabKind ? app : nullptr;
}

bool takeMissedPick() {
  constexpr int kMissedPick = 7;
  // Reading and clearing are one step, so call this once per failed pick; a second call would
  // answer false. Without the reset, an old 7 could make a later Enter look like a miss and the
  // pick loops would ask again.
  return swapIntSysVar("ERRNO", 0) == kMissedPick;
}

namespace {

// Visits the set's entities, skipping the names given, until visit answers false; frees it.
void visitSelection(ads_name selection, std::initializer_list<const std::int64_t*> skip,
                    const std::function<bool(const ads_name)>& visit) {
  // Starts at 0 so that a failed length call walks nothing.
  std::int32_t length = 0;
  acedSSLength(selection, &length);
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    if (acedSSName(selection, i, entity) != RTNORM) continue;
    bool skipped = false;
    for (const std::int64_t* name : skip) skipped = skipped || sameEntity(name, entity);
    // Leaves the loop rather than the function, so the set is freed after an early stop too; the
    // host allows only a limited number of open sets.
    if (!skipped && !visit(entity)) break;
  }
  acedSSFree(selection);
}

}  // namespace

// True means only that the selection held something. Visit may have been called for none of it,
// when every entity was skipped, so callers keep their own found flag.
bool forEachWallEntity(const char* type, double elevation, bool print,
                       std::initializer_list<const std::int64_t*> skip,
                       const std::function<bool(const ads_name)>& visit) {
  ads_name selection;
  if (!selectOnWallLayers(type, selection, elevation, print)) return false;
  visitSelection(selection, skip, visit);
  return true;
}

bool forEachWallLineNear(const PlanBox& box, double elevation, bool print,
                         std::initializer_list<const std::int64_t*> skip,
                         const std::function<bool(const ads_name)>& visit) {
  ads_name selection;
  // A hit near the box settles the answer without the wider selection below.
  if (selectWallLinesNear(box, selection, elevation)) {
    visitSelection(selection, skip, visit);
    return true;
  }
  // Nothing near: whether the floor has wall lines at all, and its message when not.
  if (!selectOnWallLayers("LINE", selection, elevation, print)) return false;
  (void)acedSSFree(selection);  // the set was just made
  // The floor has wall lines but none near the box: true, although visit was never called.
  // findOtherLine relies on this to print its own message.
  return true;
}

}  // namespace trlv
