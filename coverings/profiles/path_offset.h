// The offset of a sweep path to its right, in plan.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

// Each vertex moved to where its incoming and outgoing segments, both moved to their right
// by the offset, cross as infinite lines in plan (z kept). The first and last vertex of an
// open path take the line through them square to their segment in place of the missing
// one, so that the ends move square to the path. Offset 0 leaves the path. False, the path
// unchanged, when two segments run parallel (the path has been checked not to turn back).
bool offsetPath(PointNode* path, bool closed, double offset);

}  // namespace trlv
