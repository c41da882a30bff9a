// Where a railing's block goes along its curves: at a regular pitch along each straight
// segment, inset from its ends, and at the inner points of each arc cut into chords of about
// the pitch.
#pragma once

#include <vector>

#include "core/geometry/curve_node.h"
#include "geapi.h"

namespace trlv {

struct RailingPlacement {
  AcGePoint3d at;
  double rotation = 0.0;
};

// For a segment A->B of plan length L: e = L - 2 x endDistance, none when e < 0, else
// n = e / pitch rounded half up and n + 1 blocks at endDistance + i x step (step e / n, or
// the pitch when n is 0) along A->B in plan, z following the slope, rotated to the segment's
// direction minus 90 degrees. For an arc of radius r and sweep S: none when the pitch
// exceeds r, else n = S / (2 asin(pitch / 2r)) rounded half up, at least 1, and a block at
// each inner point of the n equal parts, rotated to its radial angle (plus 180 degrees for an
// arc run against its direction). The pitch must be above 0.
std::vector<RailingPlacement> railingPlacements(const CurveNode* curves, double pitch,
                                                double endDistance);

}  // namespace trlv
