// How a hole is joined to the ring of the hole bridging.
#pragma once

#include <vector>

#include "core/geometry/contour_list.h"

namespace trlv {

// After the ring node R come the hole's vertices walked clockwise from `first` (a vertex id
// of the hole set) once around, then the extra references (none, P, or P and R).
struct Join {
  ContourNode* ringNode = nullptr;
  int hole = -1;
  int first = -1;
  std::vector<PointNode*> extra;
};

}  // namespace trlv
