// The Delaunay triangulation of points in plan.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

// A triangle as three indices into the points, counter-clockwise in plan.
struct TriangleIndices {
  int v[3];
};

// The results of triangulateDelaunay.
enum DelaunayStatus : int {
  kDelaunayDone = 0,
  kDelaunayNoMemory = 1,        // its work memory could not be had: no triangles
  kDelaunayTooManyTriangles = 4,  // more than 3n triangles (never for distinct points)
};

// The order of two points by x: -1, 0 or 1.
int compareByX(const Point3& a, const Point3& b);

// The Delaunay triangulation of the whole convex hull of the n points (sorted by x; z is
// ignored), by divide and conquer over the points in lexicographic order, with the exact
// orientation and in-circle tests: no point lies strictly inside a triangle's circumcircle.
// Cocircular points are joined as the merge meets them, the same way on every run. Points
// repeating an earlier one exactly in plan are left out; collinear points give no triangle.
// triangles must hold 3n entries; count receives the number of triangles, 2n - 2 - h for n
// distinct points not all collinear with h on the hull.
int triangulateDelaunay(int n, const Point3* points, TriangleIndices* triangles, int& count);

}  // namespace trlv
