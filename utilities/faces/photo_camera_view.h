// The view of a photo camera, the parametric object "TMS_PROS": its eye at the insertion
// point, looking along its rotation turned by a quarter turn, tilted up by parameter 41, with
// the opening angle of parameter 40 and parameter 35 as the base of the target's height.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

struct CameraParameters {
  Point3 eye;             // the insertion point
  double rotation = 0.0;  // radians
  double height = 0.0;    // parameter 35, drawing units
  double opening = 0.0;   // parameter 40, degrees
  double tilt = 0.0;      // parameter 41, degrees, upwards positive
};

// [working drawing] False unless the entity carries the object data of "TMS_PROS" (any case)
// with the parameters 35, 40 and 41.
bool readCameraParameters(const ads_name entity, CameraParameters& camera);

struct CameraView {
  Point3 target;
  double lensLength = 0.0;
};

// The target and lens of the camera, the target 10000 x unitFactor away: false when the
// opening gives no lens (the tangent of its half below drawingTolerance).
bool cameraView(const CameraParameters& camera, double unitFactor, CameraView& view);

// [in a command] The current layout viewport becomes the perspective view from the eye to the
// target with the lens: false, with the message, in model space (TILEMODE 1), and false when
// there is no viewport to open.
bool setViewportCamera(const Point3& eye, const Point3& target, double lens);

}  // namespace trlv
