// The edges of a contour list under a segment tree.
#include "core/geometry/contour_edges.h"

#include "core/geometry/polygon_crossings.h"

namespace trlv {

namespace {

std::vector<Segment> edgesOf(ContourNode* contours,
                             std::vector<std::pair<const PointNode*, const PointNode*>>& ends) {
  std::vector<Segment> edges;
  for (ContourNode* c = contours; c != nullptr; c = c->next)
    for (PointNode* p = c->head; p != nullptr; p = p->next) {
      const PointNode* q = nextVertex(c->head, p);
      edges.push_back({p->point, q->point});
      ends.emplace_back(p, q);
    }
  return edges;
}

}  // namespace

ContourEdges::ContourEdges(ContourNode* contours)
    : tree(edgesOf(contours, ends), meetingSearchReach()) {}

}  // namespace trlv
