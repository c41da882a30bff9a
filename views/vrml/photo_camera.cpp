// Reading a photo camera from its TRLV5$_$PARAMETRI- data and its insertion.
#include "views/vrml/photo_camera.h"

#include <strings.h>

#include <cmath>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"

namespace trlv {
namespace {

constexpr const char* kCameraDefinition = "TMS_PROS";
constexpr int kFixedItems = 8;  // the items before the user pairs
constexpr int kHeight = 35;
constexpr int kOpeningAngle = 40;
constexpr int kTilt = 41;
constexpr double kPi = 3.14159265358979323846;

double radians(double degrees) { return degrees * kPi / 180.0; }

// The values of 35, 40 and 41 in that order; false unless exactly three of the pairs are theirs.
bool cameraParameters(const resbuf* item, double values[3]) {
  int found = 0;
  for (; item != nullptr && item->rbnext != nullptr; item = item->rbnext->rbnext) {
    const resbuf* value = item->rbnext;
    const int number = item->resval.rint;
    const int slot = number == kHeight ? 0 : number == kOpeningAngle ? 1 : number == kTilt ? 2 : -1;
    if (item->restype != 1070 || slot < 0) continue;
    if (++found > 3) return false;
    values[slot] = value->restype == 1040 ? value->resval.rreal : 0.0;
  }
  return found == 3;
}

}  // namespace

bool readPhotoCamera(const ads_name entity, double unitFactor, PhotoCamera& camera) {
  ResbufPtr data = getAppXData(entity, xdata::kParameters);
  if (!data) return false;
  resbuf* app = findXDataApp(data.get(), xdata::kParameters);
  const resbuf* item = app == nullptr ? nullptr : app->rbnext;
  if (item == nullptr || item->restype != 1000 ||
      strcasecmp(item->resval.rstring, kCameraDefinition) != 0)
    return false;
  for (int i = 0; i < kFixedItems && item != nullptr; ++i) item = item->rbnext;
  double values[3] = {0.0, 0.0, 0.0};
  const resbuf* insertion = findGroup(data.get(), 10);
  if (insertion == nullptr || !cameraParameters(item, values)) return false;
  const resbuf* rotation = findGroup(data.get(), 50);
  const double heading = (rotation == nullptr ? 0.0 : rotation->resval.rreal) + kPi / 2.0;
  const double tilt = radians(values[2]);
  const double reach = unitFactor * 100.0;
  camera.position = {insertion->resval.rpoint[0], insertion->resval.rpoint[1], values[0]};
  camera.target = {camera.position.x + reach * std::cos(tilt) * std::cos(heading),
                   camera.position.y + reach * std::cos(tilt) * std::sin(heading),
                   values[0] + reach * std::sin(tilt)};
  camera.fieldOfView = radians(values[1]);
  return true;
}

}  // namespace trlv
