// The wall model's settings, its side and pair lists, the type lookup and the freeing of face
// lists that several sides may share.
#include "walls/model/wall_model.h"

#include <strings.h>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "walls/editing/wall_side_data.h"
#include "walls/model/face_lists.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {
namespace {

// Reads wall type data and keeps wall sides in two lists, single sides and pairs. Pairing moves
// two sides from the first list to the second, which then owns them. Several sides may point at
// the same face list, so both freeing routines clear the other references before they free it. The
// destructor frees the single sides first, because they leave a list that a pair still holds to
// the pairs.
constexpr int kFloorElevationVar = 0;    // SQPAV
constexpr int kMaxWallThicknessVar = 4;  // DISCMURO
constexpr int kUnitFactorVar = 5;        // SFTMTCM
constexpr int kScaleVar = 95;            // SFATSCALA
constexpr double kDefaultMaxThickness = 60.0;
constexpr const char* kBuildUpLayerKey = "STRAT_BLOCK";

// Clears every reference of the sides from `from` on to the face list.
void releaseList(WallSide* from, const WallFace* list) {
  for (WallSide* s = from; s != nullptr; s = s->next) {
    if (s->faces == list) s->faces = nullptr;
  }
}

bool pairsHold(const WallPair* pairs, const WallFace* list) {
  for (const WallPair* p = pairs; p != nullptr; p = p->next) {
    if (p->side->faces == list || p->partner->faces == list) return true;
  }
  return false;
}

void releaseInPairs(WallPair* from, const WallFace* list) {
  for (WallPair* p = from; p != nullptr; p = p->next) {
    if (p->side->faces == list) p->side->faces = nullptr;
    if (p->partner->faces == list) p->partner->faces = nullptr;
  }
}

}  // namespace

WallTypeData readWallTypeXData(const ads_name entity) {
  WallTypeData data{kGenericWallType, false};
  ResbufPtr groups = getAppXData(entity, xdata::kWallType);
  const resbuf* app = findXDataApp(groups.get(), xdata::kWallType);
  if (app == nullptr) return data;
  bool described = false, flagged = false;
  // Code 1001 opens the next application's group, so the scan stops there. Only the first string
  // (1000) and the first integer (1070) count; an integer of 1 means external, 0 or less does not.
  // What is absent keeps its default.
  for (const resbuf* rb = app->rbnext; rb != nullptr && rb->restype != 1001; rb = rb->rbnext) {
    if (rb->restype == 1000 && !described) {
      data.description = rb->resval.rstring;
      described = true;
    } else if (rb->restype == 1070 && !flagged) {
      data.external = rb->resval.rint > 0;
      flagged = true;
    }
  }
  return data;
}

DEFMURI::DEFMURI() {
  if (!getSetupReal(kMaxWallThicknessVar, maxThickness)) maxThickness = kDefaultMaxThickness;
  getSetupReal(kFloorElevationVar, floorElevation);
  if (!getSetupReal(kUnitFactorVar, unitFactor)) unitFactor = 1.0;
  int value = 0;
  if (getSetupInt(kScaleVar, value)) scale = value;
  // The layer key is turned into the floor's layer name in place, so the floor elevation must
  // already have been read.
  buildUpLayer = kBuildUpLayerKey;
  floorLayerName(buildUpLayer, floorElevation);
}

DEFMURI::~DEFMURI() {
  freeSides();
  freePairs();
  wallTypes.removeAll();
}

WallSide* DEFMURI::newSide() const {
  auto* side = new WallSide;
  side->typeName = kGenericWallType;
  return side;
}

// Colour 7 and priority 0 stand for the generic type, compared without regard to case, and for a
// description the table does not have. highestPriority only rises: after priorities 3, 5 and 2 it
// is at least 5.
void DEFMURI::lookUpType(WallSide* side) {
  side->colour = 7;
  side->priority = 0;
  if (strcasecmp(side->typeName.c_str(), kGenericWallType) == 0) return;
  const CMuro* type = wallTypes.findByDescription(side->typeName);
  if (type == nullptr) return;
  side->colour = type->colour;
  side->priority = type->priority;
  if (type->priority > highestPriority) highestPriority = type->priority;
}

void DEFMURI::makePair(WallSide* side, WallSide* partner) {
  // Both sides leave the single list before the pair takes them, otherwise freeSides and freePairs
  // would each delete them.
  unlinkNode(sides, side);
  unlinkNode(sides, partner);
  pairs = new WallPair{side, partner, pairs};
}

void DEFMURI::freeSides() {
  while (sides != nullptr) {
    WallSide* side = sides;
    sides = side->next;
    // The head has already moved on, so this clears only the sides still to come and leaves this
    // side's own pointer for the next line. If A, B and C share a list, freeing A clears B and C,
    // and the list is freed once.
    releaseList(sides, side->faces);
    if (!pairsHold(pairs, side->faces)) freeWallFaces(side->faces);
    delete side;
  }
}

void DEFMURI::freePairs() {
  while (pairs != nullptr) {
    WallPair* pair = pairs;
    pairs = pair->next;
    // Both lists of this pair are cleared from the later pairs before either is freed, so no later
    // pass meets a freed list.
    releaseInPairs(pairs, pair->side->faces);
    releaseInPairs(pairs, pair->partner->faces);
    // A side could hold the partner's own list (a pair of pieces of one split side).
    if (pair->partner->faces == pair->side->faces) pair->partner->faces = nullptr;
    freeWallFaces(pair->side->faces);
    freeWallFaces(pair->partner->faces);
    delete pair->side;
    delete pair->partner;
    delete pair;
  }
}

}  // namespace trlv
