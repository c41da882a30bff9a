// The contour jig's gable mode: the pitch contours of a gable roof drawn while its three
// definition points are given.
#include "coverings/contours/contour_jig.h"
#include "coverings/model/covering_settings.h"

namespace trlv {

namespace {

constexpr int kUnitFactor = 5;  // SFTMTCM

}  // namespace

void AJIG_COP::gablePreviewInit() {
  mode = kGableRoof;
  contours.reset(gablePreviewContours(gable.halfHips));
  gableOutcome = kGableFits;
}

void AJIG_COP::gablePreviewUpdate() {
  if (state < kDefinitionFirst || state > kDefinitionThird) return;
  provisionalGablePoints(state - kDefinitionFirst, setupNumber(kUnitFactor), definitionPoints);
  updateGableContours(gable, definitionPoints, contours.get(), gableOutcome);
}

}  // namespace trlv
