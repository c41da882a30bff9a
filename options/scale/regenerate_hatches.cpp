// The hatches of the hatch engine remade at the hatch scale of the current plot scale.
#include <string>

#include "coverings/model/application_entities.h"
#include "core/geometry/xdata_names.h"
#include "core/records/scale_table.h"
#include "options/scale/last_entity.h"
#include "options/scale/scale_regeneration.h"
#include "utilities/hatch/hatch_engine.h"
#include "utilities/hatch/hatch_xdata.h"

namespace trlv {
namespace {

struct HatchScale {
  int kind;
  int value;  // of the scale record
};

constexpr HatchScale kHatchScales[] = {
    {kHatchRoofPitch, 8}, {kHatchSlab, 7}, {kHatchWallBlock, 6}};

const HatchScale* scaleOfKind(int kind) {
  for (const HatchScale& row : kHatchScales) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// The hatch erased and made again at the scale; put back when nothing could be made.
void remakeHatch(const ads_name hatch, int kind, double scale) {
  int storedKind = 0;
  double storedScale = 0.0, angle = 0.0, offset = 0.0;
  std::string pattern, layer;
  Point3 a, b, c;
  const ContourList loops(readHatchXData(hatch, storedKind, storedScale, angle, pattern, a, b, c,
                                         layer, offset));
  if (!loops || storedKind != kind) return;
  acdbEntDel(hatch);
  ads_name before;
  lastEntity(before);
  if (kind == kHatchWallBlock) {
    createWallHatchBlock(loops.get(), layer.c_str(), &angle, &scale, pattern.c_str(), &offset);
  } else {
    const double elevation = 0.0;
    createHatch3D(loops.get(), layer.c_str(), &angle, &scale, &elevation, pattern.c_str(),
                  static_cast<HatchKind>(kind));
  }
  // The user's hatch is kept rather than lost when the new scale makes none.
  if (!madeSince(before)) acdbEntDel(hatch);
}

}  // namespace

void regenerateHatches(int kind) {
  const HatchScale* row = scaleOfKind(kind);
  if (row == nullptr) return;
  const double scale = getScaleValue(row->value);
  for (const HeldEntityName& hatch : entitiesWithApplication(xdata::kParametricHatch, false)) {
    remakeHatch(hatch.ads(), kind, scale);
  }
}

}  // namespace trlv
