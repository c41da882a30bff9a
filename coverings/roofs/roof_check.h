// Whether the faces of a hip roof make a closed roof over its eave polygon: the pitches tile
// the eave polygon in plan and meet each other in 3D.
//
// The tiling rule: every face is a simple counter-clockwise polygon, and the boundaries of
// all faces add up to the eave boundary, edge pieces running both ways along a line
// cancelling. The sum of the faces' insides is then the inside of the eave polygon: the areas
// sum to it, no two faces overlap, no hole is left, none is folded, and each eave edge lies in
// exactly one face.
//
// Tolerance rule: points within drawingTolerance in plan are one point, and a point within
// drawingTolerance of a line lies on it; a height may miss its plane by drawingTolerance
// times (1 + slope / 100).
#pragma once

#include <vector>

#include "core/geometry/point3.h"

namespace trlv {

enum class RoofFault {
  None,
  OpenFace,     // fewer than 3 points, or a face not ending on an eave edge
  FoldedFace,   // a face crosses or touches itself, or turns clockwise
  OffPlane,     // a point off its pitch's plane, or off the plane of a pitch it touches
  NotTiled,     // the faces overlap, leave a hole, or miss or repeat an eave edge
};

// In plan, no edge meets another that does not follow or precede it, no point repeats and no
// corner folds its next edge back over the one before.
bool isSimplePlanPolygon(const std::vector<Point3>& polygon);

// eaves: the counter-clockwise eave polygon at one elevation; faces as the solver gives them
// (each ending with the start and end of an eave edge); slope in percent.
RoofFault checkHipRoof(const std::vector<Point3>& eaves, const std::vector<std::vector<Point3>>& faces,
                       double slope);

}  // namespace trlv
