// The input of the terrain model read from the drawing: the point blocks on TRLVPDTM, the
// contour lines on TRLVCDTM and the break lines on TRLVDDTM. Each reader prints its own
// refusal.
#pragma once

#include <array>
#include <vector>

#include "core/geometry/point3.h"
#include "utilities/fullonly/terrain/plan_index.h"

namespace trlv {

inline constexpr const char* kTerrainPointLayer = "TRLVPDTM";
inline constexpr const char* kTerrainPointBlock = "TRLVPDTM";
inline constexpr const char* kTerrainPointTag = "TRLVDTMPOINT";
inline constexpr const char* kTerrainContourLayer = "TRLVCDTM";
inline constexpr const char* kTerrainBreakLayer = "TRLVDDTM";

// [working drawing] The terrain points in list order (the last block read first): x and y of
// each TRLVPDTM block on the layer, z the elevation of its first TRLVDTMPOINT attribute that
// reads as a number. False, with its message, when there are no blocks or fewer than three.
bool collectTerrainPoints(std::vector<Point3>& points);

// [working drawing] The contour lines chained into closed contours of point indices, the last
// closed first (none when the layer has no line). False, with the lines highlighted and the
// message, when a line does not end on terrain points at both ends.
bool readContourLines(const std::vector<Point3>& points, const PlanPointGrid& grid,
                      std::vector<std::vector<int>>& contours);

// Puts the outer contour first. False, with its message (and the contours highlighted when
// they share a vertex), when there is no valid outer contour.
bool selectOuterContour(const std::vector<Point3>& points, std::vector<std::vector<int>>& contours);

// [working drawing] The break lines as pairs of point indices; false without a message when
// there is none, false with the highlighted lines and the message when one does not end on
// terrain points.
bool readBreakLines(const PlanPointGrid& grid, std::vector<std::array<int, 2>>& breaks);

}  // namespace trlv
