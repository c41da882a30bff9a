// The shadow grid: 21 plane positions per axis over the extents of the points concerned, and
// the cell range (low and high index per axis) by which the shadow code skips far-apart pairs.
#pragma once

#include <array>

#include "core/geometry/point_list.h"

namespace trlv {

constexpr int kShadowGridPlanes = 21;

// Rows x, y, z; row[k] = min + k * 0.05 * (max - min).
using ShadowGrid = std::array<std::array<double, kShadowGridPlanes>, 3>;

// extents: min x, min y, min z, max x, max y, max z.
ShadowGrid makeShadowGrid(const std::array<double, 6>& extents);

// low[axis]: the largest k with g[k] <= the smallest coordinate (0 when none); high[axis]: the
// smallest k with g[k + 1] >= the largest coordinate (20 when none). Both in 0..20.
void faceCellRange(const Point3* corners, int count, int low[3], int high[3],
                   const ShadowGrid& grid);
void pointsCellRange(const PointNode* points, int low[3], int high[3], const ShadowGrid& grid);

}  // namespace trlv
