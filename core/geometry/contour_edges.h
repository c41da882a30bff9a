// The edges of a contour list with their end nodes, under a segment tree that reaches as far
// as two segments can meet (meetingSearchReach): the crossing check of the hole bridging and
// its bridge search ask the same tree.
#pragma once

#include <utility>
#include <vector>

#include "core/geometry/contour_list.h"
#include "core/geometry/segment_tree.h"

namespace trlv {

struct ContourEdges {
  explicit ContourEdges(ContourNode* contours);

  std::vector<std::pair<const PointNode*, const PointNode*>> ends;  // by edge id, before tree
  SegmentTree tree;
};

}  // namespace trlv
