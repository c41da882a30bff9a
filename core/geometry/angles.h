// Angles: directions in [0, 2pi), counter-clockwise sweeps and angle comparisons.
//
// Tolerance rule (tol = drawingTolerance): sameAngle accepts a difference equal to tol;
// angleSweep and equalWithin need a difference strictly below it.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

// pi, computed once at load as acos(-1).
extern const double piValue;

// atan2(y, x), plus 2pi when negative.
double vectorAngle(double y, double x);
// The counter-clockwise angle from the direction p->q to the direction r->s, in plan, in
// [0, 2pi).
double angleBetween(const Point3& p, const Point3& q, const Point3& r, const Point3& s);
// The counter-clockwise sweep from a to b: each angle brought into range once; 0 when
// |b - a| < tol; an angle equal to 2pi and a sweep equal to 2pi are not reduced.
double angleSweep(double a, double b);
// |cos a - cos b| <= tol and |sin a - sin b| <= tol.
bool sameAngle(double a, double b);
// |a - b| < tolerance.
bool equalWithin(double a, double b, double tolerance);

}  // namespace trlv
