// The status bar meter of the shadow steps and the small tests they share.
#include <algorithm>

#include "core/geometry/user_break.h"
#include "edapi.h"
#include "views/cast_shadows.h"

namespace trlv {
namespace {
// Shows a meter for the lifetime of a ShadowProgress, whose step counts items and polls for a user
// break; the remaining functions are stateless helpers on planes, cell ranges and groups.
constexpr int kMeterSteps = 100;
}  // namespace

ShadowProgress::ShadowProgress(const char* label, int items)
    : m_every(std::max(1, items / kMeterSteps)) {
  acedSetStatusBarProgressMeter(label, 0, kMeterSteps);
}

ShadowProgress::~ShadowProgress() { acedRestoreStatusBar(); }

bool ShadowProgress::step(bool& cancelled) {
  ++m_done;
  // 250 items give a stride of 2, so item 250 would reach 125 without the clamp.
  if (m_done % m_every == 0) acedSetStatusBarProgressMeterPos(std::min(kMeterSteps, m_done / m_every));
  // Only ever set here, so an earlier cancellation persists.
  if (userBreak()) cancelled = true;
  return !cancelled;
}

double depthOnPlane(const PlaneCoefficients& p, double x, double y) {
  // Needs a nonzero p.c.
  return -(p.a * x + p.b * y + p.d) / p.c;
}

bool cellRangesOverlapInPlan(const ContourNode& a, const ContourNode& b) {
  // Each high bound sits three slots after its low; ranges sharing one cell overlap.
  for (int axis : {kLowI, kLowJ})
    if (a.values.ints[axis] > b.values.ints[axis + 3] || b.values.ints[axis] > a.values.ints[axis + 3])
      return false;
  return true;
}

const ShadowGroup* groupNumbered(const ShadowGroup* groups, int number) {
  for (; groups != nullptr; groups = groups->next)
    if (groups->number == number) return groups;
  return nullptr;
}

void setCellRange(ContourNode& polygon, const ShadowGrid& grid) {
  pointsCellRange(polygon.head, &polygon.values.ints[kLowI], &polygon.values.ints[kHighI], grid);
}

}  // namespace trlv
