// The holes of a contour list as the hole bridging searches them: each hole's vertices with
// their place in it, and the holes' order in the list.
#pragma once

#include <vector>

#include "core/geometry/contour_list.h"

namespace trlv {

struct HoleSet {
  // The holes after the outer contour, in list order; vertex ids run hole by hole.
  explicit HoleSet(ContourNode* contours);

  int vertexCount() const { return static_cast<int>(vertex.size()); }
  // The vertex after v on its hole's clockwise walk.
  int clockwiseStep(int v) const;
  // Follows the hole's move to the front of the holes in the list.
  void movedToFront(int hole);
  // Whether vertex a comes before vertex b in the searches' order: hole in list order, then
  // vertex in the hole's list order.
  bool before(int a, int b) const;

  std::vector<ContourNode*> holes;
  std::vector<char> forward;  // the hole is clockwise: its walk follows the list
  std::vector<int> rank;      // each hole's place in the list now
  std::vector<int> first;     // each hole's first vertex id, and the end as the last entry
  std::vector<PointNode*> vertex;
  std::vector<int> holeOf;
};

}  // namespace trlv
