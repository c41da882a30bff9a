// The content of a database: its object slots by handle, the ids of its tables and named
// objects dictionary, its header variables and extents. A database's whole content can be
// swapped with another's (a file is read into a fresh database, then moved in).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "db/header_vars.h"
#include "db/object_slot.h"
#include "db/open_protocol.h"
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
  std::map<std::uint64_t, std::unique_ptr<trlvhost::ObjectSlot>> slots;
  // The next handle to give; handles are never reused, so it only grows.
  std::uint64_t handseed = 1;
  trlvhost::StandardIds ids;
  AcDbExtents extents;
  trlvhost::HeaderVars header;
  // In a layout (TILEMODE 0), whether a viewport's model space is active (CVPORT above 1):
  // then new entities and picks go to model space. Kept by the system variables.
  bool layoutModelSpace = false;
  // The next number of an anonymous block name; only grows.
  std::uint64_t anonymousCounter = 1;
  // Told before objects change (the undo layer); last, so that it goes before the slots.
  std::unique_ptr<trlvhost::WriteObserver> writeObserver;

  // The slot of handle, made (empty) when missing; the seed passes it.
  trlvhost::ObjectSlot* slotFor(const AcDbHandle& handle);
  trlvhost::ObjectSlot* find(const AcDbHandle& handle) const;
  AcDbHandle nextHandle() { return AcDbHandle(handseed++); }
};
