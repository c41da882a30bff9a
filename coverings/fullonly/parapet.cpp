// The parapet's settings in the drawing variables, and the values of one path segment read
// from the group its LINE or ARC carries.
#include "coverings/fullonly/parapet.h"

#include <utility>

#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"

namespace trlv {

// Carries the parapet's settings from the drawing variables through an edit and back, and gives a
// path segment its values. The constructor loads the defaults; ReadParapetSegment puts them on a
// segment, then replaces them with the values of the entity's own group if it is complete. The
// destructor stores the settings unless the action is still Cancel, so the action decides whether
// an edit is remembered.
CParapetto::CParapetto() {
  getSetupReal(var::kParapetThickness, thickness);
  getSetupReal(var::kParapetBaseStart, baseStart);
  getSetupReal(var::kParapetBaseEnd, baseEnd);
  getSetupReal(var::kParapetHeightStart, heightStart);
  getSetupReal(var::kParapetHeightEnd, heightEnd);
  getSetupText(var::kParapetLayer, layerName);
  int flag = 0;
  getSetupInt(var::kParapetSmoothSides, flag);
  smoothSidesDefault = flag != 0;
  flag = 0;
  getSetupInt(var::kParapet2D, flag);
  draw2D = flag != 0;
  flag = 0;
  getSetupInt(var::kParapetOnFloor, flag);
  relatedToFloor = flag != 0;
}

CParapetto::~CParapetto() {
  if (action == ParapetAction::Cancel) return;
  setSetupReal(var::kParapetThickness, thickness);
  setSetupReal(var::kParapetBaseStart, baseStart);
  setSetupReal(var::kParapetBaseEnd, baseEnd);
  setSetupReal(var::kParapetHeightStart, heightStart);
  setSetupReal(var::kParapetHeightEnd, heightEnd);
  setSetupText(var::kParapetLayer, layerName);
  setSetupInt(var::kParapetSmoothSides, smoothSidesDefault ? 1 : 0);
}

void swapSegmentEnds(PathSegment& s) {
  std::swap(s.baseStart, s.baseEnd);
  std::swap(s.heightStart, s.heightEnd);
}

bool walkedAgainstSourceLine(const PathSegment& s) {
  if (s.kind != kPathLine) return false;
  Point3 ends[2];
  if (!getLinePoints(s.source, ends)) return false;
  // The LINE's start is compared at z = 0, whatever elevation it was drawn at.
  ends[0].z = 0;
  return !samePoint(s.geometry[0], ends[0], false);
}

void ReadParapetSegment(const CParapetto& parapet, PathSegment& s, const ads_name entity) {
  s.baseStart = parapet.baseStart;
  s.baseEnd = parapet.baseEnd;
  s.heightStart = parapet.heightStart;
  s.heightEnd = parapet.heightEnd;
  s.smoothSides = parapet.smoothSidesDefault ? 1 : 0;
  ResbufPtr data = getAppXData(entity, xdata::kParapetPath);
  resbuf* app = data ? findXDataApp(data.get(), xdata::kParapetPath) : nullptr;
  if (app == nullptr) return;
  // A group cut short keeps the defaults.
  double values[4];
  const resbuf* g = app->rbnext;
  for (double& value : values) {
    if (g == nullptr || g->restype != 1040) return;
    value = g->resval.rreal;
    g = g->rbnext;
  }
  // Assigned only once all four reals are read, so a group with three leaves no mix of stored
  // values and defaults.
  s.baseStart = values[0];
  s.baseEnd = values[1];
  s.heightStart = values[2];
  s.heightEnd = values[3];
  // The flag is optional: without it the four values still count and smoothSides keeps the
  // default.
  if (g != nullptr && g->restype == 1070) s.smoothSides = g->resval.rint > 0 ? 1 : 0;
  // Only values from a group are turned: bases 0 and 50 become 50 and 0 on a line walked
  // backwards, while defaults already follow the walk.
  if (walkedAgainstSourceLine(s)) swapSegmentEnds(s);
}

}  // namespace trlv
