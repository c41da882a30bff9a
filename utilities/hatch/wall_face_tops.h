// The tops of wall-face hatches that follow the coverings over the wall, never above the top
// height: along a straight face, and along one chord of a curved face.
#pragma once

#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"
#include "utilities/hatch/covering_walk.h"

namespace trlv {

// Appends to the polygon (the face's bottom from its start to its end) the top from the end
// back to the start: above each point where a covering outline cuts the segment, at the
// lowest covering's z (raised by 3 drawingTolerance where it meets the face's own z), at
// maximum where none covers. Then drops repeated vertices and caps the polygon at maximum:
// each edge (the closing one too) crossing it by more than EPS each way gets a vertex at the
// crossing, and every vertex above it by more than EPS goes. Every new vertex has edge code
// 0. Returns the polygon's head.
PointNode* wallTopAlongCoverings(const Point3 segment[2], double maximum, const CoveringWalk& coverings,
                                 PointNode* polygon);

// The top points of the chord from its start to its end (z flattened to 0 for the walk):
// above both ends of each stretch between covering outlines, at the lowest covering's z or at
// top where none covers, never above top; both neighbours' points at each split, so the steps
// are vertical. Edge codes 0. None for a chord shorter than drawingTolerance.
PointList chordTopAlongCoverings(const Point3 chord[2], double top, const CoveringWalk& coverings);

}  // namespace trlv
