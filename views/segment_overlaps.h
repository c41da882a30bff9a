// Collinear segments of the final list that cover the same stretch in plan are drawn once:
// the nearer one (a section edge before any other) keeps the stretch, the other gives it up.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

class CSezione;
struct ViewSegment;

// Where a point lies against the line of a segment (collinearPosition with detail).
inline constexpr int kOnSegmentLine = 1;
inline constexpr int kWithinSegment = 2;
inline constexpr int kBeyondSegmentEnd = 10;
inline constexpr int kBeyondSegmentStart = 30;

// The two segments' plan lines are one line: parallel within the tolerance as a vector
// tolerance and b's ends on a's line within it as a point tolerance.
bool collinearSegments2d(const ViewSegment& a, const ViewSegment& b, double tolerance);
// 0 when c is off the plan line a-b (the area test); on it kOnSegmentLine without detail,
// else kBeyondSegmentStart when c lies more than the tolerance beyond a (away from b) in x
// or in y, kBeyondSegmentEnd when it lies more than the tolerance beyond b, kWithinSegment
// otherwise.
int collinearPosition(const Point3& a, const Point3& b, const Point3& c, bool detail, double tolerance);
// The depth of s at the plan point, interpolated by plan distance from its start.
double depthAtPlanPoint(const ViewSegment& s, double x, double y);
// s gives up the plan stretch o covers: shortened from one end, or split in two with the far
// piece returned (depths taken on s); covered is set, and s left alone, when o covers it all.
ViewSegment* splitAtOverlap(ViewSegment& s, const ViewSegment& o, bool& covered, double tolerance);

// [in a command] The overlap pass over the final list, showing the progress from 80 to 100;
// a user break sets the view's cancel flag, the pass still runs to its end.
void removeSegmentOverlaps(CSezione& view);

}  // namespace trlv
