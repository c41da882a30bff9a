// The clean-up of the final segments before they are written: section edges joined where
// they continue one another, visible pieces dropped where a section edge covers them.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

struct ViewSegment;

// p lies on the line through a and b in plan (within the drawing tolerance).
bool onLine(const Point3& a, const Point3& b, const Point3& p);
// Collinear section edges that overlap or touch within the tolerance become one edge (with
// sameGroup, only edges of one face group).
void mergeTouchingSectionEdges(ViewSegment*& segments, double tolerance, bool sameGroup);
// A visible piece loses the stretch a collinear section edge covers; what is left shorter
// than the tolerance goes.
void removeCoveredLines(ViewSegment*& segments, double tolerance);

}  // namespace trlv
