// Offsetting the curves of a path and joining consecutive offsets, as the handrail and
// parapet body needs them. Lengths and radii compare with drawingTolerance.
#pragma once

#include "stairs/path_segment.h"

namespace trlv {

// One curve of a path in the segment layout, walked in the given sense.
struct PathCurve {
  int kind = kPathLine;
  bool counterClockwise = true;
  Point3 g[2];
};

// The curve moved by d to the left of its walking direction: a line's ends at the line's
// angle + 90 degrees; an arc's radius r - d when walked counter-clockwise, r + d otherwise.
// False when the new line's ends coincide or the new radius is below drawingTolerance.
bool offsetCurve(const PathCurve& in, double d, PathCurve& out);
// Makes A (earlier) end and B begin where their unbounded lines or full circles meet: two
// lines at their crossing (parallel lines stay as they are); otherwise, of two meetings the
// one with the smaller sum of distances to A's walking end and B's walking start. False when
// a line and a circle or two circles do not meet.
bool joinCurves(PathCurve& a, PathCurve& b);
// The walking ends of a curve, z 0.
void curveStart(const PathCurve& c, Point3& out);
void curveEnd(const PathCurve& c, Point3& out);

}  // namespace trlv
