// The module-wide tolerances of geometric comparisons.
//
// drawingTolerance is the unit factor x 0.001, set (with drawingGeTol's point and vector
// tolerances) each time a document becomes current; it is 0 until then. Each routine states
// whether it accepts a difference equal to the tolerance (at most tol) or only a smaller one.
#pragma once

#include "geapi.h"

namespace trlv {

extern double drawingTolerance;
extern AcGeTol drawingGeTol;

// The single-precision machine epsilon held as a real: the least size of a quantity that
// must not vanish (a length, a determinant, a height). Differences must be strictly below it.
constexpr double EPS = 1.1920928955078125e-7;

}  // namespace trlv
