// Reading a photo camera and the view it gives.
#include "utilities/faces/photo_camera_view.h"

#include <strings.h>

#include <cmath>
#include <string>

#include "adsgeom.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

constexpr const char* kCameraDefinition = "TMS_PROS";
constexpr int kHeight = 35, kOpening = 40, kTilt = 41;
constexpr double kPi = 3.14159265358979323846;
constexpr double kReach = 10000.0;  // unit factors from the eye to the target
constexpr double kFrameLens = 18.0;  // the lens of a 36 mm frame's half width

double radians(double degrees) { return degrees * kPi / 180.0; }

// The search stops at the -3 group, where the extended data starts, so it looks only among the
// entity's own groups. Null when the code is not there.
const resbuf* groupOf(const resbuf* list, int code) {
  for (const resbuf* rb = list; rb != nullptr && rb->restype != -3; rb = rb->rbnext) {
    if (rb->restype == code) return rb;
  }
  return nullptr;
}

}  // namespace

bool readCameraParameters(const ads_name entity, CameraParameters& camera) {
  XdataReader reader(entity, xdata::kParameters);
  StoredObjectHead head;
  if (!reader.found() || !readObjectHead(reader, head) || strcasecmp(head.file.c_str(), kCameraDefinition) != 0)
    return false;
  bool seen[3] = {false, false, false};
  double* values[3] = {&camera.height, &camera.opening, &camera.tilt};
  int number = 0;
  double value = 0.0;
  std::string text;
  bool isText = false;
  // Pairs with other numbers are passed over, and a repeated number overwrites the earlier value.
  // A parameter stored as text is read as 0 but still counts as seen.
  while (reader.pair(number, value, text, isText)) {
    for (int i = 0; i < 3; ++i) {
      if (number != (i == 0 ? kHeight : i == 1 ? kOpening : kTilt)) continue;
      *values[i] = isText ? 0.0 : value;
      seen[i] = true;
    }
  }
  const resbuf* insertion = groupOf(reader.entityData(), 10);
  const resbuf* rotation = groupOf(reader.entityData(), 50);
  // Without an insertion point there is no eye, whereas a missing rotation counts as 0. On this
  // and the later failure the camera may already be partly filled, so its values hold only after
  // true.
  if (insertion == nullptr) return false;
  camera.eye = {insertion->resval.rpoint[0], insertion->resval.rpoint[1], insertion->resval.rpoint[2]};
  camera.rotation = rotation != nullptr ? rotation->resval.rreal : 0.0;
  return seen[0] && seen[1] && seen[2];
}

bool cameraView(const CameraParameters& camera, double unitFactor, CameraView& view) {
  const double halfTangent = std::tan(radians(camera.opening) / 2.0);
  // This guards the division below: an opening of 0 has no lens. An opening of 60 gives 18 / tan
  // 30 = 31.1769.
  if (std::fabs(halfTangent) < drawingTolerance) return false;
  view.lensLength = kFrameLens / halfTangent;
  const double reach = kReach * unitFactor, tilt = radians(camera.tilt);
  const double plan = std::cos(tilt) * reach;
  const ads_point eye = {camera.eye.x, camera.eye.y, camera.eye.z};
  ads_point target = {eye[0], eye[1], eye[2]};
  // With rotation 0 the quarter turn makes the camera look along +y. At a tilt of 90 the cosine
  // leaves practically no plan distance, and the target keeps the x and y of the eye.
  if (plan >= drawingTolerance) acutPolar(eye, camera.rotation + kPi / 2.0, plan, target);
  // The height counts from parameter 35, not from the eye's z: an eye at z 150 with height 160 and
  // tilt 0 looks at z 160, slightly upwards.
  view.target = {target[0], target[1], camera.height + std::sin(tilt) * reach};
  return true;
}

}  // namespace trlv
