// The exact side of a point against a directed line in plan, the predicate on which crossing
// decisions rest: its sign is never wrong, whatever the coordinates' size or the angle.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

enum class Side { Right = -1, On = 0, Left = 1 };

// The side of c against the line a->b in plan (z ignored): Left when a, b, c turn
// counter-clockwise, Right when clockwise, On only when the three are exactly collinear. The
// determinant is evaluated in double precision and kept when its error bound cannot change
// its sign; otherwise it is evaluated exactly.
Side planSide(const Point3& a, const Point3& b, const Point3& c);

}  // namespace trlv
