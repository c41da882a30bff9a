// The marker of a fixed point: the four sides of a square centred on it at z 0 and its two
// diagonals, as the DRAW generation and the marker commands both draw it.
#pragma once

#include <array>
#include <utility>

#include "core/geometry/point3.h"

namespace trlv {

using MarkerLines = std::array<std::pair<Point3, Point3>, 6>;

// The six lines of the square of that side about (x, y): corner 1 to 2, 2 to 3, 3 to 4,
// 4 to 1, 1 to 3 and 2 to 4, the corners counter-clockwise from the lower left.
MarkerLines fixedPointMarkerLines(double x, double y, double side);

}  // namespace trlv
