// Segments and arcs: containment of a point, merging arcs, arc centres and intersections.
//
// Tolerance rule (tol = drawingTolerance): isPointOnSegment, isPointOnSegment2d and
// isPointOnArc accept a difference equal to the tolerance; intersectLineCircle needs a length
// or radius of at least tol and treats a direction component below tol as 0.
#pragma once

#include "core/geometry/point3.h"
#include "geapi.h"

namespace trlv {

// |d(a, b) - (d(a, point) + d(point, b))| <= tol, 3D distances; the ends are on the segment.
// The excess of a point beside the segment grows with the square of its offset (about
// 2 * offset^2 / length at the middle), so near a long segment the band is wider than tol.
bool isPointOnSegment(const Point3& point, const Point3& a, const Point3& b);
// The same test in plan with the given tolerance.
bool isPointOnSegment2d(const Point3& point, const Point3& a, const Point3& b, double tolerance);
// On the segment and samePoint (z included) with neither end. The two names are one test.
bool isPointInsideSegment(const Point3& point, const Point3& a, const Point3& b);
bool isPointWithinSegment(const Point3& point, const Point3& a, const Point3& b);
// The point's angle from the centre lies in the arc's angular range (ends included within
// tol); with checkRadius, also |d(point, centre) - radius| <= tol.
bool isPointOnArc(const Point3& point, const ArcData& arc, bool checkRadius);
// The arc of A's circle from A's start to B's end or from B's start to A's end: the one of
// larger sweep (on equal sweeps the one from B's start) when the point lies on it, else the
// other.
void mergeArcs(const Point3& point, const ArcData& a, const ArcData& b, ArcData& out);
// The centre of the arc through a and b whose middle lies at the height to the left of a->b.
// False when the height or d(a, b) is below EPS, or the bisectors do not meet.
bool arcCentreFromSagitta(const Point3& a, const Point3& b, double height, Point3& out);
// The lines (or, with segments, the segments) a1-a2 and b1-b2 in plan with the host
// tolerance: true with out = (x, y, 0) when they meet in one point; false when they miss,
// are parallel or overlap.
bool intersectLines2d(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                      Point3& out, const AcGeTol& tolerance, bool segments);
// The infinite line a-b against the circle, in plan; both outputs take the centre's z. out1
// holds the root of the positive square root (the larger x, or the larger y for a vertical
// line); a tangent gives two equal points. False when d(a, b) < tol, radius < tol or the
// line misses the circle.
bool intersectLineCircle(const Point3& a, const Point3& b, const Point3& centre, double radius,
                         Point3& out1, Point3& out2);

}  // namespace trlv
