// Transferring objects and whole floors to another elevation.
#include "core/floors/floor_transfer.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "core/commands/command_failure.h"
#include "core/floors/floor_layer_match.h"
#include "core/floors/floor_table.h"
#include "core/floors/layer_walk.h"
#include "core/floors/transfer_steps.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/prompt_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/layers/floor_layer_names.h"
#include "core/layers/layer_catalogue.h"
#include "docapi.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr const char* kNoFloorObjects = "\nThe selected objects does not belong to a floor";
constexpr int kMissedPick = 7;  // ERRNO after a pick that found nothing

struct TransferSets {
  EntityRefs objects;     // ordinary objects, moved to the layers of the new floor
  EntityRefs stairs;      // stair block references
  EntityRefs associated;  // whole floor: objects of the layers only this floor lists
  StringArray associatedLayers;
};

bool isStair(const EntityRef& entity) {
  return static_cast<bool>(getAppXData(entity.data(), xdata::kStair));
}

// Stairs go to their own list: they are transferred with their block and stored data.
void separateStairs(TransferSets& sets) {
  EntityRefs objects;
  for (const EntityRef& entity : sets.objects) {
    if (isStair(entity)) {
      if (std::find(sets.stairs.begin(), sets.stairs.end(), entity) == sets.stairs.end())
        sets.stairs.push_back(entity);
    } else {
      objects.push_back(entity);
    }
  }
  sets.objects = std::move(objects);
}

// The associated layers of the floor that no other floor lists, with their objects.
void collectAssociated(double elevation, TransferSets& sets) {
  TRLV_PIANI* floors = openFloors(true);
  if (floors == nullptr) return;
  if (const PX_PIANO* floor = floors->findFloor(elevation)) {
    for (const std::string& layer : floor->layers) {
      double listedAt = 0.0;
      int count = 0;
      if (floors->findFloorOfLayer(layer, listedAt, count) && std::abs(count) > 1) continue;
      sets.associatedLayers.push_back(layer);
      appendEntitiesOnLayer(layer, sets.associated);
    }
  }
  floors->close();
}

// Every entity of the program's layers of the floor, whatever text their names write the
// elevation in: what deleting the floor erases.
EntityRefs floorLayerEntities(double elevation) {
  StringArray layers;
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
    if (isProgramFloorLayerAt(layer.name(), elevation)) layers.push_back(layer.name());
  });
  EntityRefs entities;
  for (const std::string& layer : layers) appendEntitiesOnLayer(layer, entities);
  return entities;
}

std::optional<TransferSets> collectWholeFloor(const TransferRequest& request) {
  TransferSets sets;
  sets.objects = floorLayerEntities(request.oldElevation);
  ResbufPtr withStairData(acutBuildList(-3, 1001, xdata::kStair, 0));
  EntityRefs stairs = selectEntities(withStairData.get());
  if (sets.objects.empty() && stairs.empty()) return std::nullopt;
  for (const EntityRef& stair : stairs) {
    double floor = 0.0;
    if (entityFloorElevation(stair.data(), floor, nullptr, true) &&
        std::fabs(floor - request.oldElevation) <= drawingTolerance)
      sets.stairs.push_back(stair);
  }
  // A stair on a layer of the floor is transferred once, as a stair.
  separateStairs(sets);
  collectAssociated(request.oldElevation, sets);
  return sets;
}

std::optional<TransferSets> collectSelection(const TransferRequest& request) {
  TransferSets sets;
  if (request.hasSelection) sets.objects = selectionEntities(request.selection);
  separateStairs(sets);
  std::erase_if(sets.objects, [](const EntityRef& entity) {
    double floor = 0.0;
    return !entityFloorElevation(entity.data(), floor, nullptr, false);
  });
  if (sets.objects.empty() && sets.stairs.empty()) return std::nullopt;
  return sets;
}

// The floor of a picked object; asks again after a miss or an object of no floor.
bool pickDestination(double& elevation) {
  for (;;) {
    ads_name picked;
    ads_point at;
    int status = acedEntSel("\nSelect an object from which find the destination floor:", picked, at);
    if (status == RTNORM) {
      if (entityFloorElevation(picked, elevation, nullptr, true)) return true;
      acutPrintf(kNoFloorObjects);
      continue;
    }
    resbuf errorNumber{};
    if (status == RTERROR && acedGetVar("ERRNO", &errorNumber) == RTNORM &&
        errorNumber.resval.rint == kMissedPick)
      continue;
    return false;
  }
}

bool isOnFloor(const EntityRef& entity, double elevation, bool stairAware) {
  double floor = 0.0;
  return entityFloorElevation(entity.data(), floor, nullptr, stairAware) &&
         std::fabs(floor - elevation) <= EPS;
}

// Moving or copying onto the floor the objects lie on would change nothing (and a whole floor
// would then be deleted with everything on it): refused with a message.
bool refusesDestination(const TransferRequest& request, const TransferSets& sets,
                        double elevation) {
  bool same = request.wholeFloor
                  ? std::fabs(elevation - request.oldElevation) <= EPS
                  : std::ranges::all_of(sets.objects,
                                        [&](const EntityRef& e) { return isOnFloor(e, elevation, false); }) &&
                        std::ranges::all_of(sets.stairs,
                                            [&](const EntityRef& e) { return isOnFloor(e, elevation, true); });
  if (same)
    reportCommandFailure("\nThe objects already lie on the floor at elevation " + formatRealTrim(elevation) +
                         ": nothing is transferred");
  return same;
}

// The destination and the mode asked of the user; false when the user cancelled or the
// destination was refused.
bool askDestination(const TransferRequest& request, const TransferSets& sets, double& elevation,
                    TransferMode& mode) {
  acedInitGet(0, nullptr);
  int status = acedGetReal(
      "\nSpecify floor elevation where to move/copy the objects or Enter to select a "
      "destination floor:",
      &elevation);
  if (status == RTNONE) {
    if (!pickDestination(elevation)) return false;
  } else if (status != RTNORM) {
    return false;
  }
  if (refusesDestination(request, sets, elevation)) return false;
  bool deleteOld = askYesNo("Do you want delete the floor with the old elevation? <N>", 0) == 1;
  mode = deleteOld ? TransferMode::Move : TransferMode::Copy;
  return true;
}

// The floor at newElevation lists the layers the moved floor took along; it is made, as a
// copy of the old floor's record, when the table lacks it.
void carryAssociation(TRLV_PIANI& floors, double oldElevation, double newElevation,
                      const StringArray& layers) {
  PX_PIANO* destination = floors.findFloor(newElevation);
  if (destination == nullptr) {
    const PX_PIANO* old = floors.findFloor(oldElevation);
    PX_PIANO made = old != nullptr ? *old : PX_PIANO(newElevation, defaultFloorHeight());
    made.elevation = newElevation;
    made.layers.clear();
    floors.floors().push_back(made);
    destination = &floors.floors().back();
  }
  for (const std::string& layer : layers) {
    if (!destination->hasLayer(layer)) destination->layers.push_back(layer);
  }
}

// The old floor is deleted only when everything on it went: deleting it would erase what
// stayed behind.
void deleteMovedFloor(const TransferRequest& request, double newElevation,
                      const TransferSets& sets, bool allMoved) {
  TRLV_PIANI* floors = openFloors(false);
  if (floors == nullptr) return;
  carryAssociation(*floors, request.oldElevation, newElevation, sets.associatedLayers);
  if (allMoved)
    floors->deleteFloor(request.oldElevation);
  else
    acutPrintf("\nThe floor at elevation %s is kept: not all of its objects could be moved",
               formatRealTrim(request.oldElevation).c_str());
  floors->close();
}

}  // namespace

void transferObjectsToFloor(const TransferRequest& request) {
  std::optional<TransferSets> sets =
      request.wholeFloor ? collectWholeFloor(request) : collectSelection(request);
  if (!sets) {
    reportCommandFailure(kNoFloorObjects);
    return;
  }
  TransferMode mode = request.mode;
  double newElevation = request.newElevation;
  if (mode == TransferMode::Ask) {
    if (!askDestination(request, *sets, newElevation, mode)) return;
  } else if (refusesDestination(request, *sets, newElevation)) {
    return;
  }
  bool copy = mode == TransferMode::Copy;
  PXR_LAYERC catalogue;
  // Without the catalogue the layers are made with the default properties.
  (void)catalogue.load(kLayerCatalogueFile);
  bool allMoved = true;
  for (const EntityRef& entity : sets->objects)
    allMoved = transferObject(entity, newElevation, copy, catalogue) && allMoved;
  for (const EntityRef& stair : sets->stairs)
    allMoved = transferStair(stair, newElevation, copy, catalogue) && allMoved;
  if (request.wholeFloor && !copy) {
    double shift = newElevation - request.oldElevation;
    for (const EntityRef& entity : sets->associated)
      allMoved = moveOnItsLayer(entity, shift) && allMoved;
    deleteMovedFloor(request, newElevation, *sets, allMoved);
  }
  if (request.mode != TransferMode::Ask) return;
  if (!copy || askYesNo("Do you want change the current floor? <N>", 0) == 1)
    makeCurrentFloor(newElevation);
}

}  // namespace trlv
