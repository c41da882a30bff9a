// Cells of one size carved from slabs.
#include "core/geometry/node_pool.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "core/geometry/contour_list.h"

namespace trlv {

namespace {

constexpr std::size_t kSlabSize = 64 * 1024;
constexpr std::size_t kAlign = alignof(std::max_align_t);

constexpr std::size_t roundUp(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

struct FreeCell {
  FreeCell* next;
};

}  // namespace

// The header at the start of each slab; its cells follow.
struct NodePool::Slab {
  Slab* prev = nullptr;  // among the open slabs
  Slab* next = nullptr;
  FreeCell* free = nullptr;  // cells given back
  int carved = 0;            // cells handed out at least once, from the start
  int used = 0;
  bool open = false;
};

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

NodePool::Slab* NodePool::newSlab() {
  void* memory = std::aligned_alloc(kSlabSize, kSlabSize);
  if (memory == nullptr) throw std::bad_alloc();
  ++m_slabs;
  return new (memory) Slab;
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
  if (m_empty == slab) m_empty = nullptr;
}

void NodePool::release(Slab* slab) {
  slab->~Slab();
  std::free(slab);
  --m_slabs;
}

void* NodePool::take() {
  if (m_open == nullptr) link(newSlab());
  Slab* slab = m_open;
  void* cell = nullptr;
  if (slab->free != nullptr) {
    cell = slab->free;
    slab->free = slab->free->next;
  } else {
    auto* cells = reinterpret_cast<char*>(slab) + roundUp(sizeof(Slab));
    cell = cells + static_cast<std::size_t>(slab->carved++) * m_cellSize;
  }
  if (slab->used++ == 0 && m_empty == slab) m_empty = nullptr;
  if (slab->used == m_perSlab) unlink(slab);
  return cell;
}

void NodePool::give(void* cell) {
  auto* slab = reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(cell) & ~(kSlabSize - 1));
  auto* freed = static_cast<FreeCell*>(cell);
  freed->next = slab->free;
  slab->free = freed;
  if (!slab->open) link(slab);
  if (--slab->used != 0) return;
  if (m_empty == nullptr) {
    m_empty = slab;
    return;
  }
  unlink(slab);
  release(slab);
}

#if defined(__SANITIZE_ADDRESS__)
#define TRLV_NODE_POOLS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRLV_NODE_POOLS 0
#endif
#endif
#ifndef TRLV_NODE_POOLS
#define TRLV_NODE_POOLS 1
#endif

// Never destroyed: nodes freed by other statics at exit still find their pool.
NodePool* pointNodePool() {
  if constexpr (TRLV_NODE_POOLS == 0) return nullptr;
  static NodePool* pool = new NodePool(sizeof(PointNode));
  return pool;
}

NodePool* contourNodePool() {
  if constexpr (TRLV_NODE_POOLS == 0) return nullptr;
  static NodePool* pool = new NodePool(sizeof(ContourNode));
  return pool;
}

void* takeNode(NodePool* pool, std::size_t size) {
  return pool != nullptr && pool->holds(size) ? pool->take() : ::operator new(size);
}

void giveNode(NodePool* pool, void* node, std::size_t size) {
  if (node == nullptr) return;
  if (pool != nullptr && pool->holds(size))
    pool->give(node);
  else
    ::operator delete(node);
}

}  // namespace trlv
