// The merging of polygons that share edges: along one edge or a run of edges they become one
// outline; at a single point, apart, or lying on one another they stay as they are. Points
// within 100 drawing tolerances in plan count as one.
#include <gtest/gtest.h>

#include "core/geometry/plan_area.h"
#include "opening_fixture.h"

namespace trlv::test {
namespace {

class PolygonMerge : public OpeningTest {};

// Outlines of drawn corners keep them: their areas come out exactly but for rounding.
constexpr double kExactArea = 1e-9;

double area(const PointList& polygon) { return twiceSignedArea(pointsOf(polygon.get())) / 2.0; }

struct MergeCase {
  const char* name;
  std::vector<std::vector<Point3>> polygons;
  std::vector<int> vertices;  // of the polygons left, in order
  double area;                // of the first polygon left
  double areaTolerance = kExactArea;
};

// Every polygon runs counter-clockwise, as the tracing leaves neighbours: a shared edge runs
// one way in the one and the other way in the other.
TEST_F(PolygonMerge, PolygonsSharingEdgesBecomeOne) {
  const std::vector<Point3> a = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const std::vector<Point3> b = {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}};
  const MergeCase cases[] = {
      {"two squares along one edge", {a, b}, {6}, 200.0},
      {"the same within 100 drawing tolerances", {a, {{10.05, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10.05, 10.08, 0}}}, {6}, 200.0,
       1.0},  // the joined outline keeps the first square's corners and the second's far side
      {"two squares touching at one corner", {a, {{10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}}}, {4, 4}, 100.0},
      {"two squares apart", {a, {{30, 0, 0}, {40, 0, 0}, {40, 10, 0}, {30, 10, 0}}}, {4, 4}, 100.0},
      // The run of two edges of the notch is shared as one: the vertex between them goes.
      {"a square in the notch of an L along two edges",
       {{{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 0}, {0, 20, 0}},
        {{10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}}},
       {6},
       400.0},
      {"three squares in a row, in two passes", {b, {{20, 0, 0}, {30, 0, 0}, {30, 10, 0}, {20, 10, 0}}, a}, {8}, 300.0},
      {"one square lying on another", {a, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}}, {4, 4}, 100.0},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PointList> polygons;
    for (const auto& p : c.polygons) polygons.push_back(polygonOf(p));
    mergeAdjacentPolygons(polygons);
    ASSERT_EQ(polygons.size(), c.vertices.size());
    for (std::size_t i = 0; i < polygons.size(); ++i) EXPECT_EQ(countNodes(polygons[i].get()), c.vertices[i]);
    EXPECT_NEAR(std::fabs(area(polygons[0])), c.area, c.areaTolerance);
  }
}

}  // namespace
}  // namespace trlv::test
