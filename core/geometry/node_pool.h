// Cells of one size for the library's list nodes, carved from slabs of 64 KiB. A polygon of a
// hundred thousand points makes several hundred thousand nodes on its way to triangles, and
// the general heap spends more time on them than the geometry does. A slab whose cells are
// all free again goes back to the heap (one empty slab is kept, so that a list made and freed
// at a slab's edge does not fetch and return a slab each time): a large list leaves no memory
// behind. Not for use from more than one thread.
#pragma once

#include <cstddef>

namespace trlv {

class NodePool {
 public:
  // Cells of at least cellSize bytes, aligned as any node is.
  explicit NodePool(std::size_t cellSize);
  ~NodePool();
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  void* take();
  // The cell must come from this pool's take().
  void give(void* cell);
  bool holds(std::size_t size) const { return size <= m_cellSize; }
  // The slabs held (for the tests of the pool).
  int slabs() const { return m_slabs; }

 private:
  struct Slab;
  Slab* newSlab();
  void link(Slab* slab);
  void unlink(Slab* slab);
  void release(Slab* slab);

  std::size_t m_cellSize;
  int m_perSlab;
  Slab* m_open = nullptr;  // slabs with a free cell, most recently freed into first
  Slab* m_empty = nullptr;  // the one empty slab kept, also among the open ones
  int m_slabs = 0;
};

// The node pools of the library, or null in a build with the address sanitizer, which then
// sees every node as an allocation of its own.
NodePool* pointNodePool();
NodePool* contourNodePool();

// For a node type's own operator new and delete: the pool's cell when it has one of the size,
// else the general heap's.
void* takeNode(NodePool* pool, std::size_t size);
void giveNode(NodePool* pool, void* node, std::size_t size);

}  // namespace trlv
