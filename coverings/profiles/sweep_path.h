// The path of a profile sweep (cornices and railings): closed when its last point repeats
// the first, straight vertices removed, and refused when a segment is vertical or the path
// turns straight back on itself.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

extern const char* const kVerticalSegmentMessage;
extern const char* const kTurnsBackMessage;
extern const char* const kClosedGenerationHint;
extern const char* const kTooFewPointsMessage;

// A path ready for the sweep, or a message printed and false. When the last point is
// samePoint (z included) with the first, the first goes and closed becomes true (a path
// that is closed already, as a perimeter, stays closed). A segment
// whose ends coincide in plan is vertical; two successive segments in opposite plan
// directions give parallel offset lines and an unbounded mitre, so both are refused (the
// closing segment and the turn at the first point only for a closed path).
bool preparePath(PointList& path, bool& closed);

// Moves every point of the path by minus the base (the base becomes the origin).
void movePathToOrigin(PointNode* path, const Point3& base);

// The path as temporary highlighted vectors in colour 8, the closing segment when closed.
void drawPath(const PointNode* path, bool closed);

}  // namespace trlv
