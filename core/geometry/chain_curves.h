// The chaining of loose lines and arcs into one polygon.
#pragma once

#include "core/geometry/curve_node.h"
#include "core/geometry/point_list.h"

namespace trlv {

// Grows the initial chain (points, the first segment's coded points from start to end) at
// both ends with the curves that touch an end (samePoint with z), rescanning the list from
// its head after each one. Lines give points coded 1, arcs their approximation coded 101.
// Attached curves are marked kind 2, except the one that closes the chain.
//   arcDivisions >= 2: every arc is cut into that many equal parts; otherwise arcs use
//   maxChord (the current plot scale's chord when negative) with vertices aligned to angle 0.
// A closed chain (allowOpen not set) loses its last point, the repeat of the first, and its
// duplicate points. Null, with the points freed and the contour message printed, when the
// chain does not close (allowOpen not set) or ends with fewer than minimumPoints nodes; an
// arc that cannot be approximated alerts first. usedOut, when given, receives a copy of every
// attached curve oriented along the chain (an arc run from end to start gets kind -1).
PointNode* chainCurves(int arcDivisions, CurveNode* curves, Point3& start, Point3& end,
                       PointNode* points, int minimumPoints, bool allowOpen, double maxChord,
                       CurveNode** usedOut);

// The messages of the chaining.
extern const char* const kArcApproximationAlert;
extern const char* const kContourNotClosedMessage;

}  // namespace trlv
