// Reading a photo camera from its TRLV5$_$PARAMETRI- data and its insertion.
#include "views/vrml/photo_camera.h"

#include <strings.h>

#include <cmath>

#include "core/geometry/tolerance.h"
#include "views/vrml/object_parameters.h"

namespace trlv {
namespace {

// Turns a parametric insert into a camera with an eye, a target and angles. The definition name
// and the parameter counts are checked before anything is written, so a rejected entity leaves the
// caller's camera untouched.
constexpr const char* kCameraDefinition = "TMS_PROS";
constexpr int kHeight = 35;
constexpr int kOpeningAngle = 40;
constexpr int kTilt = 41;
constexpr double kPi = 3.14159265358979323846;

double radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

bool readPhotoCamera(const ads_name entity, double unitFactor, PhotoCamera& camera) {
  ObjectParameters parameters;
  if (!readObjectParameters(entity, parameters) ||
      strcasecmp(parameters.definition.c_str(), kCameraDefinition) != 0)
    return false;
  // Each number must occur exactly once; a missing or repeated one rejects the object.
  for (int number : {kHeight, kOpeningAngle, kTilt}) {
    if (parameterCount(parameters, number) != 1) return false;
  }
  const double height = parameterOr(parameters, kHeight, 0.0);
  // Rotation 0 looks along positive y.
  const double heading = parameters.rotation + kPi / 2.0;
  const double tilt = radians(parameterOr(parameters, kTilt, 0.0));
  const double reach = unitFactor * 100.0;
  const double level = reach * std::cos(tilt);
  // The height replaces the insertion's z; it is not added to it.
  camera.position = {parameters.insertion.x, parameters.insertion.y, height};
  camera.target = camera.position;
  // Near the vertical the cosine leaves only a rounding remainder, so x and y stay exactly the
  // camera's.
  if (level >= drawingTolerance) {
    camera.target.x += level * std::cos(heading);
    camera.target.y += level * std::sin(heading);
  }
  camera.target.z = height + reach * std::sin(tilt);
  camera.openingAngle = parameterOr(parameters, kOpeningAngle, 0.0);
  camera.fieldOfView = radians(camera.openingAngle);
  camera.tilt = tilt;
  camera.rotation = parameters.rotation;
  return true;
}

}  // namespace trlv
