// The hatch settings of a covering by the kind of its hatch.
#include "coverings/editing/covering_hatch_choice.h"

#include <cmath>

#include "core/geometry/tolerance.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "coverings/model/covering_settings.h"
#include "utilities/hatch/hatch_kind.h"

namespace trlv {

namespace {

constexpr int kFloorHatchScaleValue = 7;
constexpr int kRoofHatchScaleValue = 8;

// Where a kind's settings live: the scale is a value of the plot scale's record, or (for a
// negative scaleValue) the drawing variable scaleVariable.
struct KindSettings {
  int kind;
  int patternVariable;
  int angleVariable;
  int scaleValue;
  int scaleVariable;
};

constexpr KindSettings kKinds[] = {
    {kHatchRoofPitch, var::kRoofPattern, var::kRoofHatchAngle, kRoofHatchScaleValue, -1},
    {kHatchSlab, var::kFloorPattern, var::kFloorHatchAngle, kFloorHatchScaleValue, -1},
    {kHatchProfile, var::kProfilePattern, var::kProfileHatchAngle, -1, var::kProfileHatchScale},
};

// The kind and layer of a covering without a hatch.
void kindOfShape(const CFALDA& covering, CoveringHatchSettings& s) {
  if (covering.zProfile) {
    s.kind = kHatchProfile;
    s.layer = setupText(var::kProfileLayer);
  } else if (covering.contours != nullptr && isSloped(covering.contours->head)) {
    s.kind = kHatchRoofPitch;
    s.layer = setupText(var::kRoofLayer);
  } else {
    s.kind = kHatchSlab;
    s.layer = setupText(var::kFloorLayer);
  }
}

}  // namespace

bool isSloped(const PointNode* polygon) {
  for (const PointNode* v = polygon; v != nullptr; v = v->next)
    if (std::fabs(v->point.z - polygon->point.z) > EPS) return true;
  return false;
}

CoveringHatchSettings coveringHatchSettings(const CFALDA& covering, double elevation) {
  CoveringHatchSettings s;
  if (covering.hatchKind != 0) {
    s = {covering.hatchKind, covering.hatchPattern, covering.hatchAngle, covering.hatchScale, covering.hatchLayer};
  } else {
    kindOfShape(covering, s);
  }
  for (const KindSettings& k : kKinds) {
    if (k.kind != s.kind) continue;
    s.pattern = setupText(k.patternVariable);
    s.angle = setupNumber(k.angleVariable);
    s.scale = k.scaleValue >= 0 ? getScaleValue(k.scaleValue) : setupNumber(k.scaleVariable);
  }
  if (s.kind == kHatchSlab && covering.floorLinked) floorLayerName(s.layer, elevation);
  return s;
}

}  // namespace trlv
