// The slot arena: a database's object slots, allocated a block at a time.
#include "db/slot_arena.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace trlvhost {
namespace {

// Blocks grow from a size that suits a small drawing to one that keeps a large drawing's
// blocks few.
constexpr std::size_t kFirstBlockSize = 64;
constexpr std::size_t kLargestBlockSize = 8192;

// The blocks of every live arena: first slot to one past the last.
// Never destroyed: databases that outlive static destruction still deregister.
std::map<const ObjectSlot*, const ObjectSlot*>& liveBlocks() {
  static auto* blocks = new std::map<const ObjectSlot*, const ObjectSlot*>;
  return *blocks;
}

}  // namespace

SlotArena::~SlotArena() {
  for (const Block& block : m_blocks) liveBlocks().erase(block.slots.get());
}

ObjectSlot* SlotArena::make(AcDbDatabase::Store* store, AcDbHandle handle) {
  if (m_blocks.empty() || m_blocks.back().used == m_blocks.back().size) {
    std::size_t size = m_blocks.empty() ? kFirstBlockSize
                                        : std::min(2 * m_blocks.back().size, kLargestBlockSize);
    Block& block = m_blocks.emplace_back();
    block.slots = std::make_unique<ObjectSlot[]>(size);
    block.size = size;
    liveBlocks().emplace(block.slots.get(), block.slots.get() + size);
  }
  Block& block = m_blocks.back();
  ObjectSlot* slot = &block.slots[block.used++];
  slot->store = store;
  slot->handle = handle;
  return slot;
}

// The address is compared as a number until it is known to be a slot of a live block; a slot
// of a block that was not given out yet has no store.
bool SlotArena::isLive(const ObjectSlot* slot) {
  const auto& blocks = liveBlocks();
  auto after = blocks.upper_bound(slot);
  if (after == blocks.begin()) return false;
  auto [first, end] = *std::prev(after);
  auto at = reinterpret_cast<std::uintptr_t>(slot);
  auto begin = reinterpret_cast<std::uintptr_t>(first);
  if (at >= reinterpret_cast<std::uintptr_t>(end) || (at - begin) % sizeof(ObjectSlot) != 0) {
    return false;
  }
  return slot->store != nullptr;
}

}  // namespace trlvhost
