// Crossing tests on polygons, vertex-reference rings and contour lists: simplicity, and the
// diagonals and bridges of the triangulation and the hole bridging.
//
// Vertices named as arguments (u, t, w, a, b) are nodes of the polygon; an edge "touches"
// them when one of its ends is the same node. Segment intersections are the host's
// (acdbInters on segments, ends included within the host tolerance).
#pragma once

#include "core/geometry/contour_list.h"

namespace trlv {

struct ContourEdges;

// False when two different edges meet as segments (intersectLines2d with drawingGeTol) at a
// point that is samePoint in plan with none of their four ends.
bool isSimplePolygon(PointNode* polygon);
// The ear test: true when an edge touching none of u, t, w meets the segment u-w at a point
// that is not at once an end of that edge and an end of u-w (samePoint in plan).
bool diagonalCrossesEdges(PointNode* polygon, const PointNode* u, const PointNode* t,
                          const PointNode* w);
// True when the segment u-w meets an edge touching none of u, t, w.
bool diagonalCrossesPolygon(PointNode* polygon, const PointNode* u, const PointNode* t,
                            const PointNode* w);
// diagonalCrossesPolygon on the edges of a vertex-reference ring.
bool segmentCrossesRing(ContourNode* ring, const PointNode* u, const PointNode* t,
                        const PointNode* w);
// True when the segment a-b meets an edge of any contour whose ends are neither a nor b;
// false for a missing argument.
bool segmentCrossesContours(const PointNode* a, const PointNode* b, ContourNode* contours);
// True when two edges of the contours (of one contour or of two) cross properly, each one's
// ends strictly on the two sides of the other (exact signs) and none of them within
// drawingTolerance of the other edge; touching does not count.
bool contoursCross(ContourNode* contours);
// contoursCross on edges gathered once for other searches too.
bool contoursCross(ContourEdges& edges);
// The ear test for one edge p-q: it meets the segment u-w at a point that is not at once an
// end of both.
bool edgeMeetsDiagonal(const Point3& p, const Point3& q, const Point3& u, const Point3& w);
// The bridge test for one edge p-q: the segment a-b meets it.
bool segmentMeetsEdge(const Point3& a, const Point3& b, const Point3& p, const Point3& q);
// A plan distance beyond which two segments never meet in the tests above: the module's own
// reach (drawingTolerance) and the host's (its tolerance beyond the ends of both), with room
// for round-off. Searches through an index look this far around a segment.
double meetingSearchReach();
// The plan distance from the point to the segment a-b.
double planDistanceToSegment(const Point3& p, const Point3& a, const Point3& b);

}  // namespace trlv
