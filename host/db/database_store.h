// The content of a database: its object slots by handle, the ids of its tables and named
// objects dictionary, its header variables and extents. A database's whole content can be
// swapped with another's (a file is read into a fresh database, then moved in).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "db/handle_index.h"
#include "db/header_vars.h"
#include "db/main_entity_order.h"
#include "db/object_slot.h"
#include "db/open_protocol.h"
#include "db/slot_arena.h"
#include "dbapi.h"

namespace trlvhost {

// The ids of the objects every drawing has.
struct StandardIds {
  AcDbObjectId blockTable, layerTable, linetypeTable, textStyleTable, dimStyleTable;
  AcDbObjectId regAppTable, viewportTable, viewTable, ucsTable;
  AcDbObjectId namedObjects, modelSpace, paperSpace;
};

}  // namespace trlvhost

struct AcDbDatabase::Store {
  explicit Store(AcDbDatabase* owner) : database(owner) {}
  ~Store();
  AcDbDatabase* database;
  // The slots by handle; the slots themselves come from their arena.
  trlvhost::HandleIndex slots;
  // The slots last asked for by handle, one per low bits of the handle: a file names the same
  // few (an owner, a layer) in every object, and a slot, never removed, stays where it is.
  struct RecentSlot {
    std::uint64_t handle = 0;  // 0: none
    trlvhost::ObjectSlot* slot = nullptr;
  };
  std::array<RecentSlot, 64> recentSlots;
  trlvhost::SlotArena slotArena;
  // The next handle to give; handles are never reused, so it only grows.
  std::uint64_t handseed = 1;
  trlvhost::StandardIds ids;
  AcDbExtents extents;
  // While a file is read the entities' closes leave the extents alone: the file states them,
  // or they are measured once from the whole drawing when the read ends (measureExtents).
  bool extentsDeferred = false;
  trlvhost::HeaderVars header;
  // In a layout (TILEMODE 0), whether a viewport's model space is active (CVPORT above 1):
  // then new entities and picks go to model space. Kept by the system variables.
  bool layoutModelSpace = false;
  // The next number of an anonymous block name; only grows.
  std::uint64_t anonymousCounter = 1;
  // The main entities in the order they were made, kept for the entity walk.
  trlvhost::MainEntityOrder mainEntities;
  // The handles of the BLOCK and ENDBLK records a drawing file gave each block, written again
  // by the next save so that the drawing's handles and seed stay as they were read.
  struct BlockMarkers {
    AcDbHandle begin, end;
  };
  std::map<AcDbObjectId, BlockMarkers> blockMarkers;
  // Told before objects change (the undo layer); last, so that it goes before the slots.
  std::unique_ptr<trlvhost::WriteObserver> writeObserver;

  // The slot of handle, made (empty) when missing; the seed passes it.
  trlvhost::ObjectSlot* slotFor(const AcDbHandle& handle);
  trlvhost::ObjectSlot* find(const AcDbHandle& handle) const;
  AcDbHandle nextHandle() { return AcDbHandle(handseed++); }
};
