// Object slots made in blocks that never move, and the registry of those blocks that tells a
// live slot from any other address (entity names come from outside the database).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "db/object_slot.h"

namespace trlvhost {

class SlotArena {
 public:
  SlotArena() = default;
  // Its blocks leave the registry before their slots (and objects) are destroyed.
  ~SlotArena();
  SlotArena(const SlotArena&) = delete;
  SlotArena& operator=(const SlotArena&) = delete;

  // A new slot of store for handle; it lives as long as the arena.
  ObjectSlot* make(AcDbDatabase::Store* store, AcDbHandle handle);

  // True when slot is a slot made by an arena that still lives.
  static bool isLive(const ObjectSlot* slot);

 private:
  struct Block {
    std::unique_ptr<ObjectSlot[]> slots;
    std::size_t size = 0;
    std::size_t used = 0;
  };
  std::vector<Block> m_blocks;
};

}  // namespace trlvhost
