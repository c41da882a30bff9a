// Cells of one size carved from slabs: what the inline taking and giving leave to be done.
#include "core/geometry/node_pool.h"

#include <cstdlib>

namespace trlv {

NodePool::NodePool(std::size_t cellSize)
    : m_cellSize(roundUp(cellSize < sizeof(FreeCell) ? sizeof(FreeCell) : cellSize)),
      m_perSlab(static_cast<int>((kSlabSize - roundUp(sizeof(Slab))) / m_cellSize)) {}

NodePool::~NodePool() {
  while (m_open != nullptr) {
    Slab* slab = m_open;
    unlink(slab);
    if (slab->used == 0) release(slab);  // a slab still in use belongs to its cells' holders
  }
}

void NodePool::openNewSlab() {
  void* memory = std::aligned_alloc(kSlabSize, kSlabSize);
  if (memory == nullptr) throw std::bad_alloc();
  ++m_slabs;
  ++m_emptySlabs;
  link(new (memory) Slab);
}

void NodePool::link(Slab* slab) {
  slab->open = true;
  slab->prev = nullptr;
  slab->next = m_open;
  if (m_open != nullptr) m_open->prev = slab;
  m_open = slab;
}

void NodePool::unlink(Slab* slab) {
  slab->open = false;
  if (slab->prev != nullptr) slab->prev->next = slab->next;
  if (slab->next != nullptr) slab->next->prev = slab->prev;
  if (m_open == slab) m_open = slab->next;
}

void NodePool::emptied(Slab* slab) {
  if (m_emptySlabs < kKeptEmpty) {
    ++m_emptySlabs;
    return;
  }
  unlink(slab);
  release(slab);
}

void NodePool::release(Slab* slab) {
  slab->~Slab();
  std::free(slab);
  --m_slabs;
}

}  // namespace trlv
