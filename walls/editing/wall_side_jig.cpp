// EDITWALL's jig: a distance read from the base point with ELEVATION at the floor, and the
// new stretch placed by the mode.
#include "walls/editing/wall_side_jig.h"

#include <numbers>

#include "core/geometry/host_points.h"
#include "core/geometry/sysvar_helpers.h"

namespace trlv {

ScopedElevation::ScopedElevation(double elevation) : m_old(swapRealSysVar("ELEVATION", elevation, true)) {}
ScopedElevation::~ScopedElevation() { swapRealSysVar("ELEVATION", m_old, true); }

AJIG_EMURO::AJIG_EMURO() : preview(std::make_unique<TRLV_EMUROENT>()) {}

const char* AJIG_EMURO::modePrompt() const {
  if (mode == kDragWidth) return "\nWall width or [side Displacement]:";
  return outward ? "\nDisplacement amount of the wall side or [Inside/wall Width]:"
                 : "\nDisplacement amount of the wall side or [Outside/wall Width]:";
}

const char* AJIG_EMURO::modeKeywords() const {
  if (mode == kDragWidth) return "Displacement";
  return outward ? "In Width" : "Outside Width";
}

AcEdJig::DragStatus AJIG_EMURO::sampler() {
  setKeywordList(modeKeywords());
  setUserInputControls(kAccept3dCoordinates);
  const AcGePoint3d base(basePoint.x, basePoint.y, basePoint.z);
  DragStatus status;
  {
    ScopedElevation atFloor(elevation);
    status = acquireDist(distance, base);
  }
  if (status != kNormal) return status;
  // Exact: an unmoved sample gives back the very distance of the one before.
  if (distance == lastDistance) return kNoChange;
  lastDistance = distance;
  return kNormal;
}

bool AJIG_EMURO::update() {
  double along = crossAngle - std::numbers::pi;
  double by = distance;
  if (mode == kDragWidth) {
    by = distance - width;
  } else if (!outward) {
    along = crossAngle;
  }
  polarPoint(preview->a, along, by, preview->c);
  polarPoint(preview->b, along, by, preview->d);
  return true;
}

AcDbEntity* AJIG_EMURO::entity() const { return preview.get(); }

}  // namespace trlv
