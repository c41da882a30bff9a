// The third corner of a triangle from its side lengths.
#include "utilities/fullonly/lines/triangle.h"

#include <cmath>
#include <cstring>

#include "adsgeom.h"

namespace trlv {

// Gets the angle at the apex from the law of cosines, lays the side off at that angle to both
// sides of the base, and copies out the candidate nearer the old corner.
bool closeTriangle(const ads_point apex, double baseAngle, double baseLength, double sideLength, double opposite,
                   const ads_point old, ads_point corner) {
  const double denominator = 2.0 * baseLength * sideLength;
  if (denominator <= 0.0) return false;
  const double cosine = (baseLength * baseLength + sideLength * sideLength - opposite * opposite) / denominator;
  // Written as a negated range so that a NaN is refused too; sides 3, 4 and 7.5 give -31.25 / 24,
  // about -1.3.
  if (!(cosine >= -1.0 && cosine <= 1.0)) return false;
  const double theta = std::acos(cosine);
  ads_point plus, minus;
  acutPolar(apex, baseAngle + theta, sideLength, plus);
  acutPolar(apex, baseAngle - theta, sideLength, minus);
  std::memcpy(corner, acutDistance(plus, old) < acutDistance(minus, old) ? plus : minus, sizeof(ads_point));
  return true;
}

}  // namespace trlv
