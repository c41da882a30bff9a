// Comparisons of plan angles (angleBetween) decided from cross products when the angles lie
// clearly apart, as they do at almost every vertex of a polygon; only nearly collinear
// directions fall back to the angles themselves. Either way the answer is angleBetween's.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

// angleBetween(p, q, p, r) < pi: r turns left of the direction p->q.
bool turnsBelowHalf(const Point3& p, const Point3& q, const Point3& r);
// angleBetween(p, q, p, a) < angleBetween(p, q, p, b): seen from p, a comes before b when
// sweeping counter-clockwise from the direction p->q.
bool sweepsBefore(const Point3& p, const Point3& q, const Point3& a, const Point3& b);
// angleBetween(p, a, p, q) < angleBetween(p, b, p, q): the sweep from p->a to p->q is the
// shorter one.
bool sweepsShorterTo(const Point3& p, const Point3& a, const Point3& b, const Point3& q);
// The turn from the direction (ax, ay) to (bx, by): 1 left, -1 right, 0 when the two are not
// clearly apart from one line, where the angles themselves must decide.
int clearTurnSign(double ax, double ay, double bx, double by);

}  // namespace trlv
