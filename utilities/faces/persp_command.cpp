// TRLVPERSP: the current layout viewport turned into the perspective view of a photo camera.
#include <cmath>

#include "core/commands/command_handlers.h"
#include "core/geometry/layer_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/records/setup_record.h"
#include "dbapi.h"
#include "edapi.h"
#include "utilities/common/picks.h"
#include "utilities/faces/photo_camera_view.h"

namespace trlv {
namespace {

constexpr const char* kCameraLayer = "PERSP_SEC";
constexpr int kUnitFactor = 5;    // SFTMTCM
constexpr int kPaperSpace = 1;    // CVPORT of paper space itself
constexpr double kFrameLens = 18.0;

// The camera picked, else the drawing's last entity; false (with the message) when there is
// neither, or on cancel.
bool pickCamera(ads_name camera) {
  PickedEntity picked;
  const PickOutcome outcome = pickEntity("\nSelect the photo camera:", PickMode::TopLevel, picked);
  if (outcome == PickOutcome::Cancelled) return false;
  if (outcome == PickOutcome::Picked) {
    camera[0] = picked.name[0];
    camera[1] = picked.name[1];
    return true;
  }
  if (acdbEntLast(camera) == RTNORM) return true;
  acutPrintf("\nThe photo camera was not modified");
  return false;
}

}  // namespace

bool setViewportCamera(const Point3& eye, const Point3& target, double lens) {
  if (swapIntSysVar("TILEMODE", -1) != 0) {
    acutPrintf("\nThis command cannot be used in model space");
    return false;
  }
  AcDbViewport* viewport = nullptr;
  if (acdbOpenObject(viewport, acedGetCurViewportObjectId(), AcDb::kForWrite) != Acad::eOk) return false;
  const AcGeVector3d direction(eye.x - target.x, eye.y - target.y, eye.z - target.z);
  const double aspect = viewport->width() > 0.0 ? viewport->height() / viewport->width() : 1.0;
  // Each setter refuses only what cannot be: a lens or height of no size, a null direction.
  (void)viewport->setViewTarget(AcGePoint3d(target.x, target.y, target.z));
  (void)viewport->setViewDirection(direction);
  (void)viewport->setViewCenter(AcGePoint2d(0.0, 0.0));
  (void)viewport->setLensLength(lens);
  (void)viewport->setPerspectiveOn();
  (void)viewport->setViewHeight(kFrameLens / lens * direction.length() * aspect);
  viewport->close();
  return true;
}

void cmd_PERSP() {
  if (swapIntSysVar("CVPORT", -1) == kPaperSpace) {
    acutPrintf("\nThis command cannot be used in paper space");
    return;
  }
  setLayerVisibility(kCameraLayer, true, LayerSwitch::OnOff);
  ads_name entity;
  if (!pickCamera(entity)) return;
  CameraParameters camera;
  if (!readCameraParameters(entity, camera)) {
    acutPrintf("\nSelected object is not a photo camera");
    return;
  }
  CameraView view;
  if (!cameraView(camera, setupReal(kUnitFactor), view)) {
    acutPrintf("\nInvalid opening angle for the photo camera");
    return;
  }
  if (!setViewportCamera(camera.eye, view.target, view.lensLength)) return;
  setLayerVisibility(kCameraLayer, false, LayerSwitch::OnOff);
}

}  // namespace trlv
