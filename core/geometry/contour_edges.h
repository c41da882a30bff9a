// The edges of a contour list with their end nodes, and a segment tree over them that reaches
// as far as two segments can meet (meetingSearchReach), built when first asked for: the
// crossing check of the hole bridging and its bridge search ask the same tree, and an outline
// whose crossing check the edge grid answers needs none.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/geometry/contour_list.h"
#include "core/geometry/segment_tree.h"

namespace trlv {

struct ContourEdges {
  explicit ContourEdges(ContourNode* contours);
  // The edges as segments, by edge id.
  std::vector<Segment> segments() const;
  SegmentTree& tree();

  std::vector<std::pair<const PointNode*, const PointNode*>> ends;  // by edge id

 private:
  std::optional<SegmentTree> m_tree;
};

}  // namespace trlv
