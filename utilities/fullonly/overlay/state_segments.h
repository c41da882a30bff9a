// Wall lines of the two states of a renovation overlay: the comparison that splits them into
// common, demolished and new pieces, and the reassignment of short joints between the states.
//
// Point equality is samePoint with z; "on a segment" is isPointOnSegment (3D). Lists are
// singly linked and owned by the head's holder; routines that may unlink or append take the
// address of a head and free the nodes they drop.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

// What became of a segment on the way to the drawing.
inline constexpr int kSegmentFree = 0;
inline constexpr int kSegmentInOutline = -1;
inline constexpr int kSegmentDrawn = 1;

struct StateSegment {
  Point3 start;
  Point3 end;
  int mark = kSegmentFree;
  StateSegment* next = nullptr;
};

// A new free segment; the caller owns it.
StateSegment* newStateSegment(const Point3& start, const Point3& end);
// Frees the whole list; null, for the caller's head.
StateSegment* freeStateSegments(StateSegment* head);
void appendStateSegment(StateSegment** head, StateSegment* segment);

// The pieces both lists share, each list cut down to what the other does not hold. Collinear
// segments count as common only when they overlap by more than EPS (touching ends do not); a
// project segment that runs the other way is turned first, so a common piece follows the
// current direction. Pieces left over by a split go to the end of their list and are compared
// in the same run. Caller owns the answer.
StateSegment* compareStateSegments(StateSegment** current, StateSegment** project);

// Two passes, current against project and then project against current: a segment no longer
// than maxThickness whose ends each meet an end of a different segment of the other list (a
// wall end across the other state's wall) moves to the end of that list. The second pass may
// move back what the first moved.
void reassignShortJoints(StateSegment** current, StateSegment** project, double maxThickness);

// The first segment with an end at the point, turned to start there; null when none.
StateSegment* findSegmentAt(const Point3& point, StateSegment* segments);

}  // namespace trlv
