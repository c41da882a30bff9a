// The openings tables of the current floor and their opening labels made again at the
// current text height; tables of other floors are left as they are.
#include <cmath>

#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "core/records/setup_variable_table.h"
#include "options/scale/scale_regeneration.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {
namespace {

// How near the current floor a table's own floor elevation must lie (2^-23).
constexpr double kSameFloorTolerance = 1.1920928955078125e-7;

bool onCurrentFloor(const ads_name table, double current) {
  double own = 0.0;
  return entityFloorElevation(table, own, nullptr, false) &&
         std::fabs(own - current) <= kSameFloorTolerance;
}

// The table's header made again, or the old one put back; with a new header, its opening
// labels too.
void remakeOpeningsTable(const ads_name table, double current) {
  CABACHI schedule;
  schedule.floorElevation = current;
  if (!schedule.readTableData(table) || !schedule.readModelFile()) return;
  acdbEntDel(table);
  if (!schedule.remakeTable()) {
    acdbEntDel(table);
    return;
  }
  schedule.layerName = kScheduleLayerBase;
  floorLayerName(schedule.layerName, schedule.floorElevation);
  schedule.insertOpeningLabels();
}

}  // namespace

void regenerateOpeningsTables() {
  const double current = setupReal(kFloorElevationIndex);
  for (const EntityRef& table : entitiesWithXdata(xdata::kOpeningsTable)) {
    if (onCurrentFloor(table.name, current)) remakeOpeningsTable(table.name, current);
  }
}

}  // namespace trlv
