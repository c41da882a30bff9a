// The 3D faces of a stair block: triangulated outlines in plan and in vertical planes, and
// single faces of four corners.
#pragma once

#include <string>
#include <vector>

#include "stairs/stair_model.h"

namespace trlv {

// [block open] Every outline's points that are not dropped, reversed, made counter-clockwise,
// triangulated in plan and written as 3D faces on the layer.
void writeOutlineFaces(const StairOutlines& outlines, const std::string& layer);
// [block open] A polygon lying in a vertical plane, triangulated in that plane.
void writeVerticalFace(const std::vector<Point3>& polygon, const std::string& layer);
// [block open] One 3DFACE of the four corners with the invisible-edge flags.
void writeQuadFace(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                   const std::string& layer, int flags);
// The points cut into runs that each lie in one vertical plane; consecutive runs share their
// joining point.
std::vector<std::vector<Point3>> verticalRuns(const std::vector<PointNode*>& profile);

}  // namespace trlv
