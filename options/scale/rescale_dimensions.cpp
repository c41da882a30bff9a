// The program's dimensions brought to the dimension scale of the current plot scale.
#include <strings.h>

#include "core/geometry/selection_helpers.h"
#include "core/records/scale_table.h"
#include "dbapi.h"
#include "options/scale/scale_regeneration.h"

namespace trlv {
namespace {

constexpr int kDimensionScaleValue = 9;
constexpr const char* kProgramStylePrefix = "TRLV";

bool isProgramStyle(const char* name) {
  return strncasecmp(name, kProgramStylePrefix, 4) == 0;
}

void rescaleDimension(const ads_name entity, double scale) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return;
  AcDbDimension* dimension = nullptr;
  if (acdbOpenObject(dimension, id, AcDb::kForWrite) != Acad::eOk) return;
  // A dimension whose drawing lacks the overrides' application keeps its scale.
  if (isProgramStyle(dimension->dimensionStyleName())) (void)dimension->setDimscale(scale);
  dimension->close();
}

}  // namespace

void rescaleProgramDimensions() {
  ads_name set;
  if (!selectAllOfType("DIMENSION", false, set)) return;
  const double scale = getScaleValue(kDimensionScaleValue);
  std::int32_t length = 0;
  acedSSLength(set, &length);
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    if (acedSSName(set, i, entity) == RTNORM) rescaleDimension(entity, scale);
  }
  acedSSFree(set);
}

}  // namespace trlv
