// The area and the plane of a closed polygon.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

constexpr double kAreaTooFewPoints = -2.0;
constexpr double kAreaUserBreak = -1.0;

// The area of a simple polygon, by cutting off its notches one at a time and then a fan of the
// convex rest; kAreaTooFewPoints with fewer than three nodes, kAreaUserBreak when the user
// presses the break key (tested after every pass). 3D distances.
double polygonArea(PointNode* polygon);
// The coefficients of the plane through the vertex triple (v, next, next of next) with the
// largest |(v - B) x (C - B)| (the first on ties); true when that length is at least EPS and
// the plane was made.
bool polygonPlane(PointNode* polygon, double& a, double& b, double& c, double& d);

}  // namespace trlv
