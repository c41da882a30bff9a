// The floor commands.
#include "core/floors/floor_commands.h"

#include <strings.h>

#include <cmath>
#include <optional>

#include "core/display/current_viewport.h"
#include "core/floors/exact_layer_selection.h"
#include "core/floors/floor_choice.h"
#include "core/floors/floor_table.h"
#include "core/floors/floor_transfer.h"
#include "core/floors/layer_walk.h"
#include "core/floors/transfer_steps.h"
#include "core/geometry/angles.h"
#include "core/geometry/quiet_command.h"
#include "core/geometry/tolerance.h"
#include "core/layers/entity_floor.h"
#include "core/layers/floor_layer_names.h"
#include "core/layers/multi_floor.h"
#include "core/records/setup_record.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr std::size_t kAnswerSize = 133;

bool refusedWithoutFloors() {
  if (multiFloorOn()) return false;
  acutPrintf("\nThis command cannot be used if the multifloor system is disabled");
  return true;
}

// The floor of a picked object; nullopt when the user gave none or it has no floor (said).
std::optional<double> pickFloor(const char* prompt) {
  ads_name picked;
  ads_point at;
  if (acedEntSel(prompt, picked, at) != RTNORM) return std::nullopt;
  double elevation = 0.0;
  if (!entityFloorElevation(picked, elevation, nullptr, false)) {
    acutPrintf("\nThe selected object does not identify a floor");
    return std::nullopt;
  }
  return elevation;
}

// Every object of the floor: on the layers it lists and on its floor layers.
void selectFloorObjects(const PX_PIANO& floor, ads_name selection) {
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
    double suffix = 0.0;
    bool ofFloor = floor.hasLayer(layer.name()) ||
                   (layerFloorElevation(layer.name(), suffix) &&
                    suffix == floor.elevation);  // exact on purpose: the floor's own layers
    if (!ofFloor) return;
    for (const EntityRef& entity : selectEntities(exactLayerFilter(layer.name()).get())) {
      // The set is the command's own and the names are live: joining cannot fail.
      (void)acedSSAdd(entity.data(), selection, selection);
    }
  });
}

// Hands the set to the host command, which then asks for its own points.
void runWithSelection(const char* answer, int status, const ads_name selection) {
  if (status == RTNONE) {
    (void)runQuietCommand(RTSTR, "_SELECT", RTPICKS, selection, RTSTR, "");
  } else if (strcasecmp(answer, "Move") == 0) {
    (void)runQuietCommand(RTSTR, "_MOVE", RTPICKS, selection, RTSTR, "", RTSTR, PAUSE, RTSTR,
                          PAUSE);
  } else {
    (void)runQuietCommand(RTSTR, "_COPY", RTPICKS, selection, RTSTR, "", RTSTR, PAUSE, RTSTR,
                          PAUSE, RTSTR, "");
  }
}

}  // namespace

void cmd_CFLOOR() {
  if (refusedWithoutFloors()) return;
  std::optional<double> floor =
      pickFloor("\nSelect an object that belongs to the floor you want set current:");
  if (floor) makeCurrentFloor(*floor);
}

void cmd_FLOOROFF() {
  if (refusedWithoutFloors()) return;
  std::optional<double> floor =
      pickFloor("\nSelect the object that belongs to a floor to turn off:");
  if (!floor) return;
  double current = 0.0;
  // An unreadable current floor reads 0, as the getters answer a failure.
  (void)getSetupReal(kFloorElevationIndex, current);
  if (equalWithin(*floor, current, drawingTolerance))
    acedAlert("Warning: the current floor will be turned off");
  TRLV_PIANI* floors = openFloors(false);
  if (floors == nullptr) return;
  for (PX_PIANO& f : floors->floors()) {
    if (equalWithin(f.elevation, *floor, drawingTolerance)) f.visible = false;
  }
  if (inModelSpace()) {
    floors->applyVisibility();
  } else {
    for (const PX_PIANO& f : floors->floors()) {
      if (equalWithin(f.elevation, *floor, drawingTolerance)) f.applyViewportVisibility(*floors);
    }
  }
  floors->close();
  (void)regenQuietly();  // the regeneration only shows the change
}

void cmd_FLOORSEL() {
  if (refusedWithoutFloors()) return;
  std::optional<double> elevation =
      pickFloor("\nSelect an object of that floor that you want specify:");
  if (!elevation) return;
  TRLV_PIANI* floors = openFloors(false);
  if (floors == nullptr) return;
  const PX_PIANO* floor = floors->findFloor(*elevation);
  if (floor == nullptr) {
    floors->close();
    return;
  }
  ads_name selection;
  (void)acedSSAdd(nullptr, nullptr, selection);  // a new empty set cannot be refused
  selectFloorObjects(*floor, selection);
  floors->close();
  acedInitGet(0, "Move Copy");
  char answer[kAnswerSize] = {};
  int status = acedGetKword(
      "\nPress Enter for just creating a selection set or [Move/Copy]:", answer, sizeof answer);
  if (status == RTNORM || status == RTNONE) runWithSelection(answer, status, selection);
  (void)acedSSFree(selection);  // the command's own set
}

void cmd_FLOORTRANS() {
  if (refusedWithoutFloors()) return;
  acutPrintf("\nEnter to traslate a whole floor or");
  TransferRequest request;
  int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, request.selection);
  if (status == RTNORM) {
    request.hasSelection = true;
    transferObjectsToFloor(request);
    (void)acedSSFree(request.selection);  // the command's own set
    return;
  }
  if (status == RTCAN) return;
  request.wholeFloor = true;
  if (!chooseFloorWithObjects(request.oldElevation, request.floorText)) return;
  transferObjectsToFloor(request);
}

}  // namespace trlv
