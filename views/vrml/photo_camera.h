// The photo camera, a parametric object of the definition "TMS_PROS": its eye, the point it
// looks at and its opening angle.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

struct PhotoCamera {
  Point3 position;           // insertion x, y at the camera height
  Point3 target;             // unitFactor x 100 away along the heading, raised by the tilt
  double fieldOfView = 0.0;  // radians
};

// [working drawing] False when the entity is no "TMS_PROS" object carrying the parameters 35,
// 40 and 41 exactly three times in all among its user pairs.
bool readPhotoCamera(const ads_name entity, double unitFactor, PhotoCamera& camera);

}  // namespace trlv
