// The touching search of the hole bridging: the first ring node, in ring order, that touches
// an unmerged hole within drawingTolerance.
//
// A ring node found not to touch keeps not touching: its edge changes only when a hole is
// joined after it, and holes only leave the unmerged set. So only the nodes not yet looked at
// are kept, in ring order, and each join adds back its ring node and the nodes it inserted.
#pragma once

#include <vector>

#include "core/geometry/hole_joins.h"
#include "core/geometry/hole_set.h"
#include "core/geometry/segment_tree.h"

namespace trlv {

class HoleTouching {
 public:
  HoleTouching(ContourNode* ring, const HoleSet& holes);
  // The first touch in ring order: a hole vertex P at the ring vertex R (R, the walk after
  // P, ending with P, then R's successor), a hole vertex P on the ring edge R->S (R, P, the
  // walk, P again, S), or the ring vertex R on a hole edge h->h' of the walk (R, h' and the
  // walk ending with h, R again). Hole vertices are taken hole by hole in list order.
  bool find(ContourNode* ring, Join& join);
  // After a join at R that inserted `inserted` nodes after it.
  void joined(ContourNode* r, int inserted);
  // The hole's vertices and edges leave the search.
  void merged(int hole);

 private:
  bool touchAt(ContourNode* ring, ContourNode* r, Join& join);

  const HoleSet& m_holes;
  SegmentTree m_tree;  // hole vertices under their ids, hole edges under count + id
  std::vector<ContourNode*> m_unchecked;  // the last is the first in ring order
  std::vector<int> m_candidates;
};

}  // namespace trlv
