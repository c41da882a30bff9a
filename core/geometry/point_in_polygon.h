// Whether a point lies inside a closed polygon.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

// How pointInPolygon answers for a point on an edge (within 100 x drawingTolerance of it by
// the distance-sum rule in plan).
enum BoundaryMode : int {
  kBoundaryRayTest = 0,  // no edge test: the ray test alone decides
  kBoundaryOnIsTwo = 1,  // a point on an edge gives 2
  kBoundaryOnIsOut = 2,  // a point on an edge gives 0
};

// The tolerance of the edge test, in drawing tolerances.
constexpr double kBoundaryToleranceFactor = 100.0;

// In plan: 1 inside, 0 outside, by a ray toward -x that toggles at every edge crossing
// strictly left of the point (edges counted half-open in y); with a boundary mode other than
// 0, a point on an edge first gives 2 (mode 1) or 0 (mode 2 and others).
int pointInPolygon(const Point3& point, PointNode* polygon, int boundaryMode);
// An area-based test for polygons in any position in plan: notches the polygon to the point
// through the nearest edge that keeps it simple and answers 1 when the area shrank. 0 with
// fewer than three nodes, for a point farther from the first vertex than every vertex, and
// for a polygon of area below EPS; onEdge for a point on an edge (3D). The polygon is left as
// it came.
int pointInPolygonArea(const Point3& point, PointNode* polygon, int onEdge);

}  // namespace trlv
