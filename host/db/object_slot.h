// The slot behind an object id: handle, store, the object itself and its open state.
// Slots live as long as their database's content (its SlotArena); an id is a pointer to its slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "dbapi.h"

namespace trlvhost {

struct OpenState {
  int readers = 0;
  bool writer = false;
  int notifiers = 0;
  bool isOpen() const { return readers > 0 || writer || notifiers > 0; }
};

class ObjectSlot {
 public:
  ObjectSlot() = default;
  ObjectSlot(const ObjectSlot&) = delete;
  ObjectSlot& operator=(const ObjectSlot&) = delete;

  // Null until the arena gives the slot out.
  AcDbDatabase::Store* store = nullptr;
  AcDbHandle handle;
  // Null for a handle referenced before its object was read (a forward reference).
  std::unique_ptr<AcDbObject> object;
  OpenState open;
  bool erased = false;
  // Added and not yet closed: its first close fires objectAppended.
  bool isNew = false;
  // The erase state when the current write open began.
  bool erasedAtOpen = false;
  // Where the entity stands in its database's order of main entities, while that order is
  // known (MainEntityOrder checks it against the order).
  std::size_t mainPosition = SIZE_MAX;
};

}  // namespace trlvhost
