// The approximation of an arc by points.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

// A point list (codes 0) from the start angle counter-clockwise to the end angle: the start
// point, the points at the intermediate angles below start + sweep (by more than rounding),
// and the end point. The
// chord is the smallest of maxChord, half the arc length and the radius; the step angle is
// 2 asin(chord / 2r). The intermediate angles run from start + step when fromStart is set,
// else from the first multiple of the step (counted from angle 0) at least drawingTolerance
// beyond the start, so that arcs of one circle share their vertices. With a normal the arc
// lies in the plane of that normal around the world centre. area, when given, receives the
// area between the arc and the polyline. Angles beyond [-2pi, 4pi] are first taken into
// [0, 2pi). Null when the radius or the step is below EPS, an angle is not finite, the
// normal is zero, or the arc breaks the bound of arc approximations (arc_bound.h: maxChord
// below drawingTolerance, more than kMaxArcChords chords).
PointNode* arcToPoints(double maxChord, const Point3& centre, double radius, double startAngle,
                       double endAngle, double* area, bool fromStart, const Point3* normal);

}  // namespace trlv
