// The face writing of the handrail and parapet body, shared by its files.
#pragma once

#include "stairs/handrail_body.h"

namespace trlv {

// [block open] The faces of every line segment at one level (top: base + height, else the
// underside), the joints between them, and the points of the side polylines of that level.
void writeLineLevel(CCorrimano& body, PathSegment* path, bool top);
// [block open] The chords, side quads, caps and 2D curves of one arc segment.
void writeArcSegment(const CCorrimano& body, const PathSegment& arc);
// The point at the height.
Point3 withHeight(const Point3& p, double z);
// [block open] A 2D line of the body's outline, at z 0.
void writeOutlineLine(const CCorrimano& body, const Point3& a, const Point3& b);

}  // namespace trlv
