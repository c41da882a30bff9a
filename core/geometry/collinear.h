// Collinearity and parallelism of points and segments.
//
// The tolerances apply to the components of a cross product (an area-like quantity, not a
// distance) and each component must be strictly below them. The joint tests use samePoint
// (z included, at most drawingTolerance).
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

// With u = b - a and v = c - a, every component of u x v is below the tolerance.
bool collinear3(const Point3& a, const Point3& b, const Point3& c, double tolerance);
// collinear3 of (a, b, c), (a, b, d), (b, c, d) and (a, c, d).
bool collinear4(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                double tolerance);
// collinear4 of the points with z = 0.
bool collinear4Plan(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                    double tolerance);

// The points and the tolerance as one record passed by value.
struct Collinear3Rec {
  Point3 a, b, c;
  double tolerance;
};
struct Collinear4Rec {
  Point3 a, b, c, d;
  double tolerance;
};
bool collinear3Rec(Collinear3Rec rec);
bool collinear4Rec(Collinear4Rec rec);

// collinear4, and b is the same point as c or d.
bool collinearTouching(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                       double tolerance);
// c-d continues a-b collinearly from b. With noFoldBack, false also when the far end of c-d
// lies on a-b in plan. On success c is the joint and d the far end (exchanged when needed).
bool collinearContinuation(const Point3& a, const Point3& b, Point3& c, Point3& d,
                           double tolerance, bool noFoldBack);
// Each component of (a - b) x (c - d) is below drawingTolerance.
bool isParallel(const Point3& a, const Point3& b, const Point3& c, const Point3& d);

}  // namespace trlv
