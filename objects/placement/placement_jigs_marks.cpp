// The dimension-text and fixed-point jigs.
#include "objects/placement/placement_jigs_marks.h"

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/sysvar_helpers.h"

namespace trlv {

AJIG_SQUOTA::AJIG_SQUOTA() : preview(std::make_unique<TRLV_SQUOTAENT>()) {}

AcEdJig::DragStatus AJIG_SQUOTA::sampler() {
  setUserInputControls(kAccept3dCoordinates);
  // The word the command's prompt offers, so that it can be typed whole ("I" and "In" still do).
  setKeywordList(outside ? "Inside" : "Outside");
  const double oldElevation = swapRealSysVar("ELEVATION", elevation, true);
  const DragStatus status = acquireDist(distance, AcGePoint3d(basePoint.x, basePoint.y, basePoint.z));
  swapRealSysVar("ELEVATION", oldElevation, true);
  // An unmoved cursor gives the same distance: exact comparison on purpose.
  if (status == kNormal && distance == lastDistance) return kNoChange;
  lastDistance = distance;
  return status;
}

bool AJIG_SQUOTA::update() {
  const double d = preview->arrowSize;
  const double a = direction;
  Point3 p;
  polarPoint(basePoint, outside == 1 ? a : a + piValue, distance, p);
  // The triangle with its base across the direction at the base point and its tip.
  auto arrow = [&](const Point3& base, const Point3& tip, std::array<Point3, 3>& triangle) {
    polarPoint(base, a - piValue / 2.0, d, triangle[0]);
    polarPoint(base, a + piValue / 2.0, d, triangle[1]);
    triangle[2] = tip;
  };
  Point3 tip;
  switch (arrowStyle) {
    case 0:
    case 2:
      polarPoint(p, arrowStyle == 0 ? a : a + piValue, d, tip);
      arrow(p, tip, preview->firstTriangle);
      preview->secondArrowShown = false;
      break;
    case 1: {
      Point3 ahead, behind;
      polarPoint(p, a, d, ahead);
      polarPoint(p, a - piValue, d, behind);
      arrow(ahead, p, preview->firstTriangle);
      arrow(behind, p, preview->secondTriangle);
      preview->secondArrowShown = true;
      break;
    }
    default:
      break;
  }
  return true;
}

AJIG_SPFISSI::AJIG_SPFISSI() : preview(std::make_unique<TRLV_SPFISSIENT>()) {}

AcEdJig::DragStatus AJIG_SPFISSI::sampler() {
  setUserInputControls(
      static_cast<UserInputControls>(kAccept3dCoordinates | kNullResponseAccepted));
  setKeywordList("Next");
  AcGePoint3d ignored;
  return acquirePoint(ignored);
}

bool AJIG_SPFISSI::update() {
  const double h = preview->size / 2.0;
  const Point3& c = preview->centre;
  preview->corners = {Point3{c.x - h, c.y - h, 0.0}, Point3{c.x + h, c.y - h, 0.0},
                      Point3{c.x + h, c.y + h, 0.0}, Point3{c.x - h, c.y + h, 0.0}};
  return true;
}

}  // namespace trlv
