// The third corner of a triangle of which one corner, the direction of one side and the three
// side lengths are known: the construction of TRLVTRLINE and TRLVTRPOINT.
#pragma once

#include "adsapi.h"

namespace trlv {

// The corner at sideLength from apex that closes the triangle whose base runs from apex along
// baseAngle (in plan) for baseLength, the side opposite the apex being opposite long. Of the
// two mirror solutions the one nearer old is taken (a tie: the one turned clockwise from the
// base). False when the lengths make no triangle (the cosine of the apex angle outside -1..1,
// or a length of 0).
bool closeTriangle(const ads_point apex, double baseAngle, double baseLength, double sideLength, double opposite,
                   const ads_point old, ads_point corner);

}  // namespace trlv
