// The platform's arbitrary-axis rule: the X and Y axes of the plane coordinate system of a
// normal, as entities with a normal (object coordinate systems) use it.
#pragma once

#include "geapi.h"

namespace trlvhost {

// Near the world Z axis (both |nx| and |ny| below 1/64) X is worldY x N, else worldZ x N.
constexpr double kArbitraryAxisLimit = 1.0 / 64.0;

struct PlaneAxes {
  AcGeVector3d xAxis;
  AcGeVector3d yAxis;
  AcGeVector3d zAxis;
};

// The axes of the plane of the normal; false (and the world axes) for a zero normal.
bool arbitraryAxes(const AcGeVector3d& normal, PlaneAxes& axes);

}  // namespace trlvhost
