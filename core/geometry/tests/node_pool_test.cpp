// The node pool: distinct, aligned, writable cells; cells given back are handed out again;
// slabs whose cells are all free go back to the heap but a few.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "core/geometry/node_pool.h"

namespace trlv {

namespace {

constexpr std::size_t kCell = 56;

std::vector<void*> takeMany(NodePool& pool, int n) {
  std::vector<void*> cells;
  for (int i = 0; i < n; ++i) {
    cells.push_back(pool.take());
    std::memset(cells.back(), i & 0xFF, kCell);
  }
  return cells;
}

}  // namespace

TEST(NodePool, CellsAreDistinctAlignedAndKeepWhatIsWritten) {
  NodePool pool(kCell);
  std::vector<void*> cells = takeMany(pool, 5000);  // several slabs
  EXPECT_GT(pool.slabs(), 1);
  std::set<std::uintptr_t> starts;
  for (void* c : cells) {
    auto at = reinterpret_cast<std::uintptr_t>(c);
    EXPECT_EQ(at % alignof(std::max_align_t), 0u);
    starts.insert(at);
  }
  ASSERT_EQ(starts.size(), cells.size());
  // No two cells overlap: each is at least a cell apart from the next.
  for (auto it = starts.begin(); std::next(it) != starts.end(); ++it)
    EXPECT_GE(*std::next(it) - *it, kCell);
  for (int i = 0; i < 5000; ++i)
    EXPECT_EQ(static_cast<unsigned char*>(cells[i])[kCell - 1], i & 0xFF) << i;
  for (void* c : cells) pool.give(c);
}

TEST(NodePool, SlabsGoBackWhenAllTheirCellsAreFreeButAFew) {
  NodePool pool(kCell);
  std::vector<void*> cells = takeMany(pool, 60000);
  const int held = pool.slabs();
  EXPECT_GT(held, NodePool::kKeptEmpty + 10);
  std::shuffle(cells.begin(), cells.end(), std::mt19937(3));
  for (void* c : cells) pool.give(c);
  EXPECT_EQ(pool.slabs(), NodePool::kKeptEmpty);
  // Taking again reuses the kept slabs first, then fetches new ones as needed.
  cells = takeMany(pool, 60000);
  EXPECT_EQ(pool.slabs(), held);
  for (void* c : cells) pool.give(c);
}

TEST(NodePool, ACellGivenBackIsTheNextTaken) {
  NodePool pool(kCell);
  std::vector<void*> cells = takeMany(pool, 3000);
  void* middle = cells[1500];
  pool.give(middle);
  EXPECT_EQ(pool.take(), middle);
  // Interleaved taking and giving at a slab's edge holds at most one slab more.
  const int held = pool.slabs();
  for (int i = 0; i < 1000; ++i) {
    void* c = pool.take();
    pool.give(c);
  }
  EXPECT_LE(pool.slabs(), held + 1);
  for (void* c : cells) pool.give(c);
}

}  // namespace trlv
