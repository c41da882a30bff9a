// TRLVINFOUNIT: the measures of the room around a picked point, shown in the room
// information dialog. An information command changes nothing: the room data the measuring
// writes into the openings of the room's walls is put back as it was.
#include <memory>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "core/records/setup_variable_table.h"
#include "edapi.h"
#include "objects/parameters/stored_parameters.h"
#include "rooms/labels/room_floor_model.h"
#include "rooms/labels/room_info_dialog.h"
#include "rooms/room_calculator.h"
#include "walls/openings/opening_tags.h"

namespace trlv {
namespace {

constexpr int kUnitRatioIndex = 13;  // SRAPPORTO_UM

// The data of every opening of the model, as it is before the room is measured.
std::vector<ResbufPtr> keepOpeningData(const CFACCIATE& model) {
  std::vector<ResbufPtr> kept;
  for (const OpeningTag* tag = model.openingTags; tag != nullptr; tag = tag->next) {
    if (tag->entity[0] == 0 && tag->entity[1] == 0) continue;
    if (ResbufPtr data = readAllData(tag->entity)) kept.push_back(std::move(data));
  }
  return kept;
}

void restoreOpeningData(const std::vector<ResbufPtr>& kept) {
  for (const ResbufPtr& data : kept) {
    // The openings were read a moment ago: what they held goes back.
    (void)acdbEntMod(data.get());
  }
}

}  // namespace

void cmd_INFOUNIT() {
  CCALCVANI c;
  c.setFloorElevation(setupReal(kFloorElevationIndex));
  ads_point p;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, "\nPick internal point of a room:", p) != RTNORM) return;
  std::unique_ptr<CFACCIATE> model = buildRoomFloorModel(c.floorElevation);
  const std::vector<ResbufPtr> kept = keepOpeningData(*model);
  // On the floor, whatever the elevation the point was given at.
  const bool measured = c.computeRoom({p[0], p[1], c.floorElevation}, *model);
  restoreOpeningData(kept);
  if (!measured) return;
  cInfoVani dialog;
  dialog.setTexts(roomInfoTexts({c.netAreaLiving, c.perimeter, c.openingsArea, c.windowsArea,
                                 c.ventilationArea},
                                setupReal(kUnitRatioIndex)));
  ModuleResourceScope resources;
  dialog.DoModal();  // OK only closes it
}

}  // namespace trlv
