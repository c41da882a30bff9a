// The shadow grid and the cell ranges of faces and polygons.
#include "views/shadow_grid.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace trlv {
namespace {

// Lays 21 planes per axis over the extents and turns a set of points into a low and a high cell
// index on each axis. Both public range functions copy their points into a vector for rangeOf,
// which takes the extreme coordinates and looks them up in the grid passed in.
constexpr double kCellFraction = 0.05;

double coordinate(const Point3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

int lowIndex(const std::array<double, kShadowGridPlanes>& g, double smallest) {
  for (int k = kShadowGridPlanes - 1; k >= 0; --k)
    if (g[k] <= smallest) return k;
  return 0;
}

// With planes at 0, 5, 10 and so on, a largest coordinate of 10 gives 1, because g[2] already
// reaches it, while lowIndex gives 2 for the same value. A flat set of points lying on a plane can
// thus have a low index above its high one.
int highIndex(const std::array<double, kShadowGridPlanes>& g, double largest) {
  for (int k = 0; k + 1 < kShadowGridPlanes; ++k)
    if (g[k + 1] >= largest) return k;
  return kShadowGridPlanes - 1;
}

void rangeOf(const std::vector<Point3>& points, int low[3], int high[3], const ShadowGrid& grid) {
  for (int axis = 0; axis < 3; ++axis) {
    // With no points the infinities stay, and the lookups give low 20 and high 0.
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -smallest;
    for (const Point3& p : points) {
      smallest = std::min(smallest, coordinate(p, axis));
      largest = std::max(largest, coordinate(p, axis));
    }
    low[axis] = lowIndex(grid[axis], smallest);
    high[axis] = highIndex(grid[axis], largest);
  }
}

}  // namespace

ShadowGrid makeShadowGrid(const std::array<double, 6>& extents) {
  ShadowGrid grid{};
  for (int axis = 0; axis < 3; ++axis) {
    const double min = extents[axis], max = extents[axis + 3];
    for (int k = 0; k < kShadowGridPlanes; ++k)
      grid[axis][k] = min + k * kCellFraction * (max - min);
  }
  return grid;
}

void faceCellRange(const Point3* corners, int count, int low[3], int high[3],
                   const ShadowGrid& grid) {
  rangeOf(std::vector<Point3>(corners, corners + count), low, high, grid);
}

void pointsCellRange(const PointNode* points, int low[3], int high[3], const ShadowGrid& grid) {
  std::vector<Point3> list;
  for (; points != nullptr; points = points->next) list.push_back(points->point);
  rangeOf(list, low, high, grid);
}

}  // namespace trlv
