// Angles brought into one turn.
#include "ge/angle_range.h"

#include <cmath>

namespace trlvhost {

double normalizeAngle(double radians) {
  constexpr double kTwoPi = 6.283185307179586476925;
  double a = std::fmod(radians, kTwoPi);
  return a < 0.0 ? a + kTwoPi : a;
}

}  // namespace trlvhost
