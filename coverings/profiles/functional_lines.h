// FUNLINE: functional lines drawn by hand as a chain of LINEs on the floor's functional-line
// layer, starting and ending on wall lines or other functional lines of the floor.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

// What inputFunctionalLineChain answers.
inline constexpr int kChainDone = 1;
inline constexpr int kChainCancelled = 10;
inline constexpr int kChainUndo = 100;

// [working drawing] The point moved onto the one floor line (a wall line of the floor or a
// LINE on the layer) crossing the square of 0.3 x MDPLINESTART around it: the perpendicular
// foot in plan, its own z kept. RTNORM when moved; RTCAN, the point unchanged, when no line
// or more than one is that near.
int snapToFloorLine(Point3& point, const std::string& layer, double floorElevation);

// [in a command] A single pick until a floor line is picked (a miss asks again, another
// entity is refused with a message). RTNORM with the picked point and the line; RTCAN.
int pickFloorLine(const std::string& layer, Point3& picked, ads_name line, double floorElevation);

// [in a command] One LINE on the layer; false when the host refused it.
bool makeFunctionalLine(ads_name line, const Point3& start, const Point3& end, const std::string& layer);

// [in a command] The chain's point input from the previous point (none at depth 0): each
// end point draws a segment and goes one deeper until the chain ends on a floor line,
// Enter or "Selection"; a cancel erases every segment of the chain, "Undo" the last one.
int inputFunctionalLineChain(const Point3* previous, int depth, const std::string& layer, double floorElevation);

}  // namespace trlv
