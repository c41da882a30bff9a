// Exact orientation and in-circle tests on points in plan, for the terrain mesh.
//
// Both answer the sign of a determinant of the coordinates as given, without rounding error:
// a quick evaluation in doubles when its error bound shows the sign is sure, else the
// determinant in exact expansion arithmetic (first from the differences of the coordinates
// when those are exact, as on surveys whose coordinates share their magnitude, else from
// their exact two-term form). z is ignored.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

// +1 when a, b, c turn counter-clockwise, -1 clockwise, 0 when they are collinear.
int orient2d(const Point3& a, const Point3& b, const Point3& c);

// For a, b, c counter-clockwise: +1 when d lies strictly inside their circumcircle, -1 outside,
// 0 on it. The sign flips for a clockwise triangle.
int incircle(const Point3& a, const Point3& b, const Point3& c, const Point3& d);

}  // namespace trlv
