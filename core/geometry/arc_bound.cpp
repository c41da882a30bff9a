// The bound on arc approximations.
#include "core/geometry/arc_bound.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/tolerance.h"

namespace trlv {

bool arcChordsWithinBound(double chord, double radius, double sweep) {
  if (!std::isfinite(chord) || !std::isfinite(radius) || !std::isfinite(sweep)) return false;
  if (!(radius > 0.0) || !(sweep > 0.0)) return false;
  const double halfLength = radius * sweep / 2.0;
  if (chord < drawingTolerance && chord < halfLength) return false;
  // Capping at the radius keeps the asin argument at 0.5 or below, so a step never exceeds pi/3.
  // Radius 10, sweep pi and chord 30 take 10: three steps of pi/3.
  const double taken = std::min({chord, halfLength, radius});
  const double step = 2.0 * std::asin(taken / (2.0 * radius));
  return step > 0.0 && sweep / step <= kMaxArcChords;
}

}  // namespace trlv
