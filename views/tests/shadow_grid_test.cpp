// The shadow grid's planes and the cell ranges of faces and polygons, and the layers that
// take part in cast shadows.
#include <gtest/gtest.h>

#include "views/shadow_grid.h"
#include "views/shadow_layers.h"
#include "views/tests/shadow_test_polygons.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {
namespace {

// Checks makeShadowGrid, the two cell-range functions and isShadowLayer against values worked out
// by hand. The range test sends each box through faceCellRange as a corner array and through
// pointsCellRange as a linked polygon, and both must give the same cells. The layer test needs
// only a TRLV_LAYEROMBRA record built on the stack.
class ShadowGridTest : public ViewTest {};

// x from 0 to 200 (planes every 10), y from -100 to 100, z from 0 to 20 (planes every 1).
const std::array<double, 6> kExtents{0, -100, 0, 200, 100, 20};

TEST_F(ShadowGridTest, PlanesSplitEachAxisIntoTwentyCells) {
  const ShadowGrid grid = makeShadowGrid(kExtents);
  EXPECT_DOUBLE_EQ(grid[0][0], 0.0);
  EXPECT_DOUBLE_EQ(grid[0][1], 10.0);
  EXPECT_DOUBLE_EQ(grid[0][20], 200.0);
  EXPECT_DOUBLE_EQ(grid[1][10], 0.0);
  EXPECT_DOUBLE_EQ(grid[2][7], 7.0);
}

TEST_F(ShadowGridTest, CellRangesTable) {
  const ShadowGrid grid = makeShadowGrid(kExtents);
  struct Case {
    const char* name;
    Point3 lowCorner, highCorner;
    // Cell indices per axis. On a plane, a low bound takes the cell above and a high bound the
    // cell below: x from 10 to 30 covers cells 1 to 2. Beyond the extent the low index stays 0,
    // but the high one becomes 20, one past the last cell.
    std::array<int, 3> low, high;
  } cases[] = {
      {"inside one cell", {12, -95, 0.5}, {18, -91, 0.7}, {1, 0, 0}, {1, 0, 0}},
      {"ends on planes", {10, 0, 2}, {30, 10, 4}, {1, 10, 2}, {2, 10, 3}},
      {"the whole extent", {0, -100, 0}, {200, 100, 20}, {0, 0, 0}, {19, 19, 19}},
      {"below and beyond the extent", {-5, -200, -1}, {250, 300, 30}, {0, 0, 0}, {20, 20, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The middle corner mixes coordinates of the other two, so the triangle's bounds are exactly
    // the case's box.
    const Point3 corners[3] = {c.lowCorner, {c.highCorner.x, c.lowCorner.y, c.lowCorner.z},
                               c.highCorner};
    int low[3], high[3];
    faceCellRange(corners, 3, low, high, grid);
    EXPECT_EQ((std::array<int, 3>{low[0], low[1], low[2]}), c.low);
    EXPECT_EQ((std::array<int, 3>{high[0], high[1], high[2]}), c.high);
    PointList points = polygonOf({corners[0], corners[1], corners[2]});
    int pointLow[3], pointHigh[3];
    pointsCellRange(points.get(), pointLow, pointHigh, grid);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_EQ(pointLow[axis], low[axis]);
      EXPECT_EQ(pointHigh[axis], high[axis]);
    }
  }
}

TEST_F(ShadowGridTest, LayersMatchingAWildcardInAnyCaseTakeNoPart) {
  TRLV_LAYEROMBRA record;
  // The star also matches nothing at all, so "3dWindows_s" is excluded too.
  record.shadowFreeLayers() = {"3dwindows_s*", "3d*_ha*"};
  struct Case {
    const char* layer;
    bool takesPart;
  } cases[] = {
      {"3DWINDOWS_S1", false}, {"3dWindows_s", false}, {"3DROOF_HATCH", false},
      {"3DWALLS", true},       {"2DWINDOWS_S1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    EXPECT_EQ(isShadowLayer(&record, c.layer), c.takesPart);
  }
  TRLV_LAYEROMBRA empty;
  empty.shadowFreeLayers().clear();
  EXPECT_TRUE(isShadowLayer(&empty, "3DWINDOWS_S1")) << "an empty record excludes nothing";
}

}  // namespace
}  // namespace trlv::test
