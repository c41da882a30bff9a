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
  double openingAngle = 0.0; // parameter 40 as held, degrees
  double tilt = 0.0;         // parameter 41, radians, positive upwards
  double rotation = 0.0;     // the insertion's rotation, radians; the heading is a quarter turn on
};

// [working drawing] A target straight above or below the camera (the reach times the cosine of
// the tilt within the drawing tolerance) has the camera's x and y. False when the entity is no "TMS_PROS" object carrying the parameters 35,
// 40 and 41 exactly three times in all among its user pairs.
bool readPhotoCamera(const ads_name entity, double unitFactor, PhotoCamera& camera);

}  // namespace trlv
