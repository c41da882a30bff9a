// Collecting the roof pitches over a floor.
#include "rooms/attic/roof_planes.h"

#include <cmath>
#include <optional>

#include "core/geometry/polygon_area.h"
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

// The outline (taken) as a pitch at the head of the list; dropped when it spans no plane or
// a vertical one.
void pushPitch(RoofPlaneNode*& head, PointNode* outline) {
  PointList owned(outline);
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  if (!polygonPlane(owned.get(), a, b, c, d) || std::fabs(c) < EPS) return;
  for (PointNode* p = owned.get(); p != nullptr; p = p->next) p->point.z = 0.0;
  head = new RoofPlaneNode{head, a, b, c, d, owned.release()};
}

}  // namespace

RoofPlaneNode* freeRoofPlanes(RoofPlaneNode* head) {
  return freeNodes(head, [](RoofPlaneNode* pitch) { freePoints(pitch->outline); });
}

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
    pushPitch(head, outline.release());
  }
  return head;
}

}  // namespace trlv
