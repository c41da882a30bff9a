// Cells of one size for the library's list nodes, carved from slabs of 64 KiB. A polygon of a
// hundred thousand points makes several hundred thousand nodes on its way to triangles, and
// the general heap spends more time on them than the geometry does. A slab whose cells are
// all free again goes back to the heap once a few empty ones are kept (so that lists made and
// freed over and over do not fetch and return the same slabs each time): a large list leaves
// no more than those behind. Not for use from more than one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace trlv {

class NodePool {
 public:
  // Cells of at least cellSize bytes, aligned as any node is.
  explicit NodePool(std::size_t cellSize);
  ~NodePool();
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  inline void* take();
  // The cell must come from this pool's take().
  inline void give(void* cell);
  bool holds(std::size_t size) const { return size <= m_cellSize; }
  // The slabs held (for the tests of the pool).
  int slabs() const { return m_slabs; }

  // Empty slabs kept at most: a megabyte.
  static constexpr int kKeptEmpty = 16;

 private:
  static constexpr std::size_t kSlabSize = 64 * 1024;
  static constexpr std::size_t kAlign = alignof(std::max_align_t);
  static constexpr std::size_t roundUp(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

  struct FreeCell {
    FreeCell* next;
  };
  // The header at the start of each slab; its cells follow.
  struct Slab {
    Slab* prev = nullptr;  // among the open slabs
    Slab* next = nullptr;
    FreeCell* free = nullptr;  // cells given back
    int carved = 0;            // cells handed out at least once, from the start
    int used = 0;
    bool open = false;
  };

  void openNewSlab();
  void link(Slab* slab);
  void unlink(Slab* slab);
  void emptied(Slab* slab);
  void release(Slab* slab);

  std::size_t m_cellSize;
  int m_perSlab;
  Slab* m_open = nullptr;  // slabs with a free cell, most recently freed into first
  int m_emptySlabs = 0;    // open slabs with no cell in use
  int m_slabs = 0;
};

void* NodePool::take() {
  if (m_open == nullptr) openNewSlab();
  Slab* slab = m_open;
  void* cell = nullptr;
  if (slab->free != nullptr) {
    cell = slab->free;
    slab->free = slab->free->next;
  } else {
    cell = reinterpret_cast<char*>(slab) + roundUp(sizeof(Slab)) +
           static_cast<std::size_t>(slab->carved++) * m_cellSize;
  }
  if (slab->used++ == 0) --m_emptySlabs;
  if (slab->used == m_perSlab) unlink(slab);
  return cell;
}

void NodePool::give(void* cell) {
  auto* slab = reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(cell) & ~(kSlabSize - 1));
  auto* freed = static_cast<FreeCell*>(cell);
  freed->next = slab->free;
  slab->free = freed;
  if (!slab->open) link(slab);
  if (--slab->used == 0) emptied(slab);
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

// The node pools of the library, or null in a build with the address sanitizer, which then
// sees every node as an allocation of its own. Never destroyed: nodes freed by other statics
// at exit still find their pool.
template <std::size_t Size>
NodePool* nodePool() {
  if constexpr (TRLV_NODE_POOLS == 0) return nullptr;
  static NodePool* pool = new NodePool(Size);
  return pool;
}

// For a node type's own operator new and delete: the pool's cell when it has one of the size,
// else the general heap's.
inline void* takeNode(NodePool* pool, std::size_t size) {
  return pool != nullptr && pool->holds(size) ? pool->take() : ::operator new(size);
}

inline void giveNode(NodePool* pool, void* node, std::size_t size) {
  if (node == nullptr) return;
  if (pool != nullptr && pool->holds(size))
    pool->give(node);
  else
    ::operator delete(node);
}

}  // namespace trlv
