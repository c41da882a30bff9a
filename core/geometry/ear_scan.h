// The state of the ear clipping's scan: the polygon's vertices in list order with their links,
// which of them are known to fail the ear test, and a grid over the polygon's edges.
//
// A vertex U fails the test for reasons that last: its angles (they change only when one of
// P, U, T, W, X does) or an edge that meets its diagonal U-W (it keeps meeting it while the
// edge is there, since cutting ears only adds edges elsewhere). So a vertex once failed is
// tested again only when its neighbours or its blocking edge change, and the scan that looks
// for the first ear from the head visits only the vertices not settled.
#pragma once

#include <vector>

#include "core/geometry/index_bits.h"
#include "core/geometry/point_list.h"
#include "core/geometry/segment_tree.h"

namespace trlv {

class EarScan {
 public:
  // Takes over the polygon (at least three nodes).
  explicit EarScan(PointNode* polygon);
  ~EarScan();
  EarScan(const EarScan&) = delete;
  EarScan& operator=(const EarScan&) = delete;

  // The first vertex in list order not known to fail the ear test; -1 when none is left.
  int firstUnsettled() const { return m_unsettled.first(); }
  PointNode* node(int v) const { return m_nodes[v]; }
  int next(int v) const { return m_next[v]; }
  int prev(int v) const { return m_prev[v]; }
  // The start of an edge touching none of u, t, w that meets the diagonal u-w away from a
  // shared end (edgeMeetsDiagonal); -1 when there is none.
  int blockingEdge(int u, int t, int w);
  // Records that v fails the ear test, because of the edge starting at blocker, or of its
  // angles when blocker is -1.
  void settle(int v, int blocker);
  // Removes and frees u's successor; the vertices whose test may change are unsettled.
  void cutAfter(int u);
  // Gives back what is left of the polygon, in list order.
  PointNode* release();

 private:
  void unsettle(int v);
  void unsettleBlockedBy(int edge);

  std::vector<PointNode*> m_nodes;
  std::vector<int> m_next, m_prev;
  std::vector<char> m_alive;
  IndexBits m_unsettled;
  std::vector<int> m_blocker;                // the edge that blocks a settled vertex, or -1
  std::vector<std::vector<int>> m_blockedBy;  // vertices once settled by each edge
  PointNode* m_head = nullptr;
  SegmentTree m_edges;  // under each edge's start
};

}  // namespace trlv
