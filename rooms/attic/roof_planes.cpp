// Collecting the roof pitches over a floor.
#include "rooms/attic/roof_planes.h"

#include <optional>

#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "coverings/model/application_entities.h"
#include "coverings/model/covering_model.h"

namespace trlv {
namespace {

// Z-profiles and one-face-layer elements (girders) cover no room.
bool coversRooms(std::optional<int> stored) {
  if (!stored) return true;
  int flags = *stored;
  if (flags > kLargestSlabFlags) return false;
  if (flags >= kFlagIgnoreVariableWalls) flags -= kFlagIgnoreVariableWalls;
  return flags < kFlagOneFaceLayer;
}

bool anyVertexAbove(const PointNode* outline, double elevation) {
  for (const PointNode* p = outline; p != nullptr; p = p->next) {
    if (p->point.z - elevation > EPS) return true;
  }
  return false;
}

}  // namespace

double pitchHeight(const RoofPlaneNode& pitch, double x, double y) {
  return -(pitch.a * x + pitch.b * y + pitch.d) / pitch.c;
}

RoofPlaneNode* collectRoofPitchPlanes(double floorElevation) {
  RoofPlaneNode* head = nullptr;
  for (const HeldEntityName& entity : entitiesWithApplication(xdata::kCovering, true)) {
    const resbuf* app = nullptr;
    ResbufPtr data = applicationData(entity.ads(), xdata::kCovering, app);
    if (!data || !coversRooms(storedCoveringFlags(app))) continue;
    PointList outline(readSlabVertices(entity.ads()));
    if (!anyVertexAbove(outline.get(), floorElevation)) continue;
    // A covering without a plane, or with a vertical one, is no pitch and is dropped.
    pushCoveringPlane(head, outline.release(), 0.0, true, false);
  }
  return head;
}

}  // namespace trlv
