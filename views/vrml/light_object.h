// The light objects of the drawing (parametric objects of type code 49): where they stand,
// the point they light, their kind, colour and spot angles.
#pragma once

#include <vector>

#include "core/geometry/point3.h"

namespace trlv {

enum class LightKind { Point = 1, Spot = 2, Parallel = 3 };

struct LightObject {
  int kind = 0;          // the value paired with 34 in TRLV5$_$PARASPEC-; see LightKind
  Point3 position;       // the insertion raised by every parameter 45
  Point3 litPoint;       // parameter 51 away in the rotation's direction, raised by the tilt (49)
  double intensity = 1.0;                    // parameter 59
  double colour[3] = {255.0, 255.0, 255.0};  // parameters 60, 61, 62
  double radius = 30.0;                      // parameter 46
  double falloff = 45.0;                     // parameter 47
  double tightness = 0.0;                    // parameter 48
};

// [working drawing] Every INSERT with TRLV5$_$PARAMETRI- data of type code 49 whose
// TRLV5$_$PARASPEC- data holds a kind, in selection order. A missing parameter takes the
// default above; the distance 100 x the unit factor.
std::vector<LightObject> drawingLights(double unitFactor);

}  // namespace trlv
