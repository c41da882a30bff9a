// The edges of a contour list under a segment tree.
#include "core/geometry/contour_edges.h"

#include "core/geometry/polygon_crossings.h"

namespace trlv {

namespace {

// Lists the edges of the contours as pairs of nodes, one edge for each vertex, contour after
// contour. The position in that list is the edge id, and the segments handed to the tree keep the
// same order.
std::vector<std::pair<const PointNode*, const PointNode*>> endsOf(ContourNode* contours) {
  std::vector<std::pair<const PointNode*, const PointNode*>> ends;
  for (ContourNode* c = contours; c != nullptr; c = c->next)
    for (PointNode* p = c->head; p != nullptr; p = p->next)
      ends.emplace_back(p, nextVertex(c->head, p));
  return ends;
}

}  // namespace

ContourEdges::ContourEdges(ContourNode* contours) : ends(endsOf(contours)) {}

std::vector<Segment> ContourEdges::segments() const {
  std::vector<Segment> edges;
  edges.reserve(ends.size());
  for (const auto& [p, q] : ends) edges.push_back({p->point, q->point});
  return edges;
}

SegmentTree& ContourEdges::tree() {
  // Built from the coordinates at the first call and kept for later ones.
  if (!m_tree) m_tree.emplace(segments(), meetingSearchReach());
  return *m_tree;
}

}  // namespace trlv
