// The roof pitches over a floor as the attic heights read them: each pitch's plane and its
// plan outline.
#pragma once

#include <memory>

#include "core/geometry/point_list.h"

namespace trlv {

// One pitch: the plane a x + b y + c z + d = 0 (c never 0) and its outline at z 0. Nodes are
// chained; the holder of the head owns the list and every outline.
struct RoofPlaneNode {
  RoofPlaneNode* next = nullptr;
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  PointNode* outline = nullptr;
};

RoofPlaneNode* freeRoofPlanes(RoofPlaneNode* head);

struct RoofPlaneDeleter {
  void operator()(RoofPlaneNode* head) const { freeRoofPlanes(head); }
};
using RoofPlaneList = std::unique_ptr<RoofPlaneNode, RoofPlaneDeleter>;

// The height of the pitch's plane over the plan point (x, y).
double pitchHeight(const RoofPlaneNode& pitch, double x, double y);

// [working drawing] The pitches over the floor: every covering INSERT that is neither a
// Z-profile (flags 16 and more) nor a one-face-layer element (4 and more once 8 is taken
// off), without flags taken, with a vertex more than EPS above the elevation and a plane
// that is not vertical. The last covering selected comes first; null when none qualifies.
RoofPlaneNode* collectRoofPitchPlanes(double floorElevation);

}  // namespace trlv
