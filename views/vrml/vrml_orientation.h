// The VRML rotation that turns the default view (along -z, up +y) to look from a point at a
// target with world +z up.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

struct VrmlRotation {
  Point3 axis{1.0, 0.0, 0.0};
  double angle = 0.0;
};

// Looking straight down needs no turn; straight up a half turn about x.
void vrmlLookAtOrientation(const Point3& position, const Point3& target, VrmlRotation& rotation);

}  // namespace trlv
