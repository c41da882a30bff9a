// TRLVSUNITR, TRLVMODTAG and TRLVSHOWTAGFIX: room labels measured again, edited, and
// rebuilt with their fixed values highlighted or not.
#include <strings.h>

#include <memory>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/floors/floor_table.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "core/records/setup_variable_table.h"
#include "edapi.h"
#include "objects/parameters/stored_parameters.h"
#include "core/geometry/resbuf_helpers.h"
#include "rooms/labels/room_floor_model.h"
#include "rooms/labels/room_pick.h"
#include "rooms/room_calculator.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {
namespace {

constexpr const char* kNotALabel = "\nThe selected object is not a room label";
constexpr const char* kNoFloor =
    "\nIt's impossible to trace to  the floor elevation of the room label";
constexpr const char* kNextLabel = "\nSelect a room label or Enter to exit:";

// The floor of a picked label from its layer; false, with the message, when it is no label
// or its layer names no floor.
bool labelFloor(const ads_name label, double& elevation) {
  ResbufPtr data = readAllData(label);
  if (data == nullptr || findXDataApp(data.get(), xdata::kRoomLabel) == nullptr) {
    acutPrintf(kNotALabel);
    return false;
  }
  const resbuf* layer = findGroup(data.get(), 8);
  if (layer == nullptr || !layerFloorElevation(layer->resval.rstring, elevation)) {
    acutPrintf(kNoFloor);
    return false;
  }
  return true;
}

void recalculateOne(const ads_name label, double elevation, bool interactive, CFACCIATE& model) {
  CCALCVANI c;
  c.setFloorElevation(elevation);
  c.recalculateLabel(label, interactive, model);
  c.makeTableTotal(true);
}

// Every label of each floor taken: the current one ("Whole") or all ("Floors").
void recalculateFloors(bool allFloors) {
  PXR_PIANI floors;
  if (TRLV_PIANI* table = openFloors(true)) {
    floors = table->floors();
    table->close();
  }
  const double current = setupReal(kFloorElevationIndex);
  for (const PX_PIANO& floor : floors) {
    // Exact: the current elevation is a floor's when it was set from that floor.
    if (!allFloors && floor.elevation != current) continue;
    const EntityList labels = entitiesWithXdata(xdata::kRoomLabel);
    if (labels.empty()) {
      acutPrintf("\nThere are no room labels in the drawing");
      return;
    }
    std::unique_ptr<CFACCIATE> model = buildRoomFloorModel(floor.elevation);
    for (const EntityRef& label : labels) {
      double own = 0.0;
      if (entityFloorElevation(label.name, own, nullptr, false) && own == floor.elevation) {
        recalculateOne(label.name, floor.elevation, false, *model);
      }
    }
  }
}

// MODTAG on one label: its fields edited and the label made again in place with its stored
// measures. False when the command ends.
bool editLabel(const ads_name label) {
  double elevation = 0.0;
  if (!labelFloor(label, elevation)) return true;
  CCALCVANI c;
  c.setFloorElevation(elevation);
  return c.editLabel(label);
}

}  // namespace

void cmd_SUNITR() {
  ads_name picked;
  std::string keyword;
  RoomPick pick = pickRoomEntity("\nSelect a room label or [Whole current floor/all Floors]:",
                                 "Whole Floors", picked, keyword, RSG_NONULL);
  if (pick == RoomPick::Keyword) {
    recalculateFloors(strcasecmp(keyword.c_str(), "Floors") == 0);
    return;
  }
  while (pick == RoomPick::Picked) {
    double elevation = 0.0;
    if (labelFloor(picked, elevation)) {
      std::unique_ptr<CFACCIATE> model = buildRoomFloorModel(elevation);
      recalculateOne(picked, elevation, true, *model);
    }
    pick = pickRoomEntity(kNextLabel, picked);
  }
}

void cmd_MODTAG() {
  ads_name picked;
  while (pickRoomEntity(kNextLabel, picked) == RoomPick::Picked && editLabel(picked)) {
  }
}

void cmd_SHOWTAGFIX() {
  acedInitGet(0, "Highlight Normal");
  char keyword[32] = "";
  const int status = acedGetKword(
      "\nEnter to highlight room labels with fixed areas or [Highlight/Normal]:", keyword);
  if (status != RTNORM && status != RTNONE) return;
  const bool highlight = status == RTNONE || strcasecmp(keyword, "Normal") != 0;
  for (const EntityRef& label : entitiesWithXdata(xdata::kRoomLabel)) {
    double elevation = 0.0;
    if (!entityFloorElevation(label.name, elevation, nullptr, false)) continue;
    CCALCVANI c;
    c.setFloorElevation(elevation);
    c.rebuildLabel(label.name, nullptr, nullptr, -1, -1, highlight);
  }
}

}  // namespace trlv
