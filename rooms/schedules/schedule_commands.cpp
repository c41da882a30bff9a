// The schedule commands: the start numbers of new window and door codes, making a schedule
// (again), its total, and numbering openings by picking them.
#include <cstdio>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "core/records/setup_variable_table.h"
#include "core/text_helpers.h"
#include "edapi.h"
#include "objects/parameters/stored_parameters.h"
#include "objects/placement/host_fitting_values.h"
#include "objects/records/opening_codes.h"
#include "objects/regeneration/regenerate_object.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {
namespace {

// Carries out the commands for opening codes and schedules. The schedule commands keep their state
// in a local CABACHI: a table is selected first, prepareSchedule() then sets the layer and reads
// the model file, and rows or totals are inserted last. Renumbering needs no schedule: it changes
// the data of each picked entity and rebuilds it.
constexpr int kDoorStartIndex = 116;    // SUFFISSOPORTA
constexpr int kWindowStartIndex = 117;  // SUFFISSOFINES
constexpr int kCodeItem = 8;
constexpr int kSecondCodeItem = 22;
// In parameter numbers these are 62, 67 and 69, item k being parameter 56 + k; their order is that
// of the schedule's totals.
constexpr int kSummedItems[] = {6, 11, 13};

// The format must hold exactly one %d, filled with the present value. Enter or a cancel does not
// return RTNORM, so the setup keeps its number.
void askStartNumber(int index, const char* format) {
  char prompt[96];
  std::snprintf(prompt, sizeof prompt, format, setupInt(index));
  int value = 0;
  if (acedGetInt(prompt, &value) == RTNORM) setSetupInt(index, value);
}

// A missing item, or one of another type, adds nothing to a sum.
double realItem(resbuf* app, int n) {
  const resbuf* item = scheduleItem(app, n);
  return item != nullptr && item->restype == 1040 ? item->resval.rreal : 0.0;
}

// The floor layer of the schedule and its model file; false when the file does not serve.
bool prepareSchedule(CABACHI& schedule) {
  // The floor elevation must be set before this, since it completes the layer name.
  schedule.layerName = kScheduleLayerBase;
  floorLayerName(schedule.layerName, schedule.floorElevation);
  return schedule.readModelFile();
}

// The opening renumbered in its data and rebuilt; false when it is no opening.
bool renumberOpening(const ads_name entity, int number, const PXR_LAYERC& catalogue) {
  ResbufPtr data = readAllData(entity);
  resbuf* app = findXDataApp(data.get(), xdata::kOpeningInSchedule);
  if (app == nullptr) return false;
  for (int n : {kCodeItem, kSecondCodeItem}) {
    resbuf* item = scheduleItem(app, n);
    if (item != nullptr && item->restype == 1070) item->resval.rint = static_cast<short>(number);
  }
  // The new code is stored before the rebuild, which receives only the entity's name and not this
  // list.
  acdbEntMod(data.get());
  regenerateParametricObject(entity, catalogue, nullptr, DimensionsMode::X, nullptr, nullptr);
  return true;
}

}  // namespace

void cmd_WABC() { askStartNumber(kWindowStartIndex, "Start number for window codes<%d>:"); }

void cmd_DABC() { askStartNumber(kDoorStartIndex, "Start number for door codes<%d>:"); }

void cmd_ABC() {
  CABACHI schedule;
  schedule.modelName = setupText(kOpeningModelIndex);
  double current = 0.0;
  getSetupReal(kFloorElevationIndex, current);
  schedule.floorElevation = current;
  const int picked = schedule.selectTable(
      "\nSelect the opening table you want recalculate/Enter to insert a new one:");
  if (picked < 0) return;
  // A new table takes the setup's model and floor, whatever the selection left in the schedule.
  if (picked == 0) {
    schedule.modelName = setupText(kOpeningModelIndex);
    schedule.floorElevation = current;
  }
  if (!prepareSchedule(schedule)) return;
  // A picked table keeps its header; only its rows are made again.
  if (picked == 0 && !schedule.insertTable()) return;
  schedule.insertOpeningLabels();
}

void cmd_TOTABC() {
  CABACHI schedule;
  const int picked = schedule.selectTable("\nSelect the table you want calculate the total");
  if (picked == 0) acutPrintf("\nThere are no openings table in the drawing");
  if (picked <= 0 || !prepareSchedule(schedule)) return;
  if (schedule.definitions.total.empty()) {
    acutPrintf("\nFor the selected table there is not total row defined");
    return;
  }
  forEachOpening(schedule, [&schedule](resbuf* app) {
    for (int i = 0; i < 3; ++i) schedule.totals[i] += realItem(app, kSummedItems[i]);
    ++schedule.openingCount;
  });
  schedule.insertTotal(false);
}

void cmd_REINDEXABC() {
  int number = 1;
  const int first = acedGetInt("\nWith which number do you want to start changing the code <1>:",
                               &number);
  // A cancel ends the command, while Enter falls through to the default of 1.
  if (first == RTCAN) return;
  if (first != RTNORM) number = 1;
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  for (;;) {
    ads_name entity;
    ads_point at;
    const int status =
        acedEntSel("\nSelect the opening to which you want assign the code/Enter to finish:",
                   entity, at);
    if (status != RTNORM) {
      // A cancel is tested first, so it ends the loop without asking about a missed pick.
      if (status != RTCAN && takeMissedPick()) continue;
      return;
    }
    if (renumberOpening(entity, number, catalogue)) {
      // Only an opening uses up a number: picking a door, a wall and a window from 1 gives the
      // door 1 and the window 2.
      ++number;
    } else {
      acutPrintf("\nThe selected object is not an opening");
    }
  }
}

}  // namespace trlv
