// The lines and arcs of a lightweight polyline as CurveNodes, and its closed point polygon.
//
// Tolerance rule (tol = drawingTolerance): the pick point lies on a segment when
// isPointOnSegment (lines) or isPointOnArc with the radius test (arcs) accepts it, a
// difference equal to tol included.
#pragma once

#include "adsapi.h"
#include "core/geometry/curve_node.h"
#include "core/geometry/point_list.h"

namespace trlv {

// [working drawing] The curves of the LWPOLYLINE's segments in world coordinates: a line node
// (start, end) for a straight segment, an arc node (centre, radius, start and end angles in
// the arc's own plane, normal) for an arc, its normal turned to a positive z (and its ends
// exchanged) when the segment runs clockwise. Coincident ends and the missing closing segment
// of an open polyline give no node. The first segment (in vertex order) holding the pick
// point comes first; the others follow in reverse vertex order, as all do without a picked
// segment. Null when the entity cannot be opened as a polyline or has no segment. The caller
// owns the list.
CurveNode* polylineCurves(const ads_name polyline, const Point3& pickPoint);

// The coded points of the first segment of a chain, with its ends: a line's two ends coded 1,
// or an arc's approximation coded 101 (arcDivisions >= 2 equal parts, otherwise the chord of
// the current plot scale; the arc taken in the XY plane, its vertices aligned to angle 0).
// Null when the arc cannot be approximated. The caller owns the list.
PointNode* startSegmentPoints(const CurveNode& first, int arcDivisions, Point3& start,
                              Point3& end);

// [working drawing] The closed polygon of the LWPOLYLINE (taken to lie in the XY plane): its
// curves chained from the picked segment (the first of polylineCurves), lines coded 1 and arc
// points coded 101, open chains closed implicitly; without duplicate points and straight
// vertices. arcDivisions >= 2 cuts each arc into that many equal parts; otherwise arcs use the
// chord length of the current plot scale. Null when the entity cannot be opened (silently),
// has no segment or too few points (the contour message), or an arc cannot be approximated
// (the approximation alert). The caller owns the list.
PointNode* polylineToPolygon(const ads_name polyline, const Point3& pickPoint, int arcDivisions);

}  // namespace trlv
