// Closed outlines of wall parts chained from the segments of one state, for hatching: around
// free segments only, or also across openings along their jamb outlines.
//
// Both searches follow the first segment that continues the chain and give up beyond
// kMaxChainDepth segments; an outline is a new PointNode list the caller owns.
#pragma once

#include "core/geometry/point_list.h"
#include "utilities/fullonly/overlay/state_segments.h"
#include "utilities/fullonly/overlay/state_openings.h"

namespace trlv {

inline constexpr int kMaxChainDepth = 100;

// A chain of free segments (mark 0) that continues `from` at its end and comes back to
// `target`; the segments taken (and `from`) get mark -1. Called with depth 1, a segment and its
// start point, the outline lists the far end of every segment of the chain. Segments met the
// wrong way round are turned, and stay turned when no chain closes. Null when none closes.
PointNode* chainClosedOutline(int depth, StateSegment* segments, StateSegment* from, const Point3& target);

// The same through openings, whatever the marks: the chain may cross an opening along a jamb
// outline to the segment on its other face, and closes when it comes back across the opening
// beside `first`'s start. `from` is the segment being continued (the caller passes first for
// both and marks first itself on success). The first segment that continues a point decides:
// when its own chain fails, the search fails.
PointNode* chainOutlineThroughOpenings(int depth, StateSegment* segments, StateOpening* tags,
                                       StateSegment* from, StateSegment* first);

// rest appended after the last node of head (which takes it over); the head, or rest when
// head is empty.
PointNode* joinPoints(PointNode* head, PointNode* rest);

// New nodes with the same points (other fields 0), in the same or the reverse order.
PointNode* copyPointsOrdered(const PointNode* list, bool reversed);

}  // namespace trlv
