// The roof pitches over a floor as the attic heights read them: each pitch's plane and its
// plan outline.
#pragma once

#include "coverings/model/covering_planes.h"

namespace trlv {

// One pitch: the plane a x + b y + c z + d = 0 (c never 0) and its outline at z 0. Nodes are
// chained; the holder of the head owns the list and every outline.
using RoofPlaneNode = CoveringPlane;
using RoofPitchList = CoveringPlaneList;

// The height of the pitch's plane over the plan point (x, y).
double pitchHeight(const RoofPlaneNode& pitch, double x, double y);

// [working drawing] The pitches over the floor: every covering INSERT that is neither a
// Z-profile (flags 16 and more) nor a one-face-layer element (4 and more once 8 is taken
// off), without flags taken, with a vertex more than EPS above the elevation and a plane
// that is not vertical. The last covering selected comes first; null when none qualifies.
RoofPlaneNode* collectRoofPitchPlanes(double floorElevation);

}  // namespace trlv
