// The union steps of shadow polygons: degenerate polygons pruned, touching ones merged,
// contained ones dropped, overlapping ones united, and pairs that would enclose a hole kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "views/shadow_union.h"
#include "views/tests/shadow_test_polygons.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {
namespace {

// Areas of outlines built from exact corners agree to this (square units).
constexpr double kAreaTolerance = 1e-6;

class ShadowUnion : public ViewTest {};

// The steps an entry's list runs through once it is pruned.
ContourList unite(ContourList list) {
  ContourNode* head = trimOverlappingShadows(list.release());
  head = mergeAdjacentShadows(head);
  return ContourList(uniteOverlappingShadows(head));
}

bool hasVertex(const PointNode* polygon, double x, double y) {
  for (; polygon != nullptr; polygon = polygon->next)
    if (std::fabs(polygon->point.x - x) < 1e-9 && std::fabs(polygon->point.y - y) < 1e-9)
      return true;
  return false;
}

TEST_F(ShadowUnion, PairsOfSquaresBecomeTheirUnion) {
  struct Case {
    const char* name;
    PointList a, b;
    int outlines;
    int corners;  // of the first outline
    double area;  // of all outlines
  };
  std::vector<Case> cases;
  cases.push_back({"sharing a side", rectangle(0, 0, 10, 10), rectangle(10, 0, 20, 10), 1, 4, 200});
  cases.push_back({"sharing part of a side", rectangle(0, 0, 10, 10), rectangle(10, 2, 14, 6), 1, 8, 116});
  cases.push_back({"touching at a corner", rectangle(0, 0, 10, 10), rectangle(10, 10, 20, 20), 2, 4, 200});
  cases.push_back({"one inside the other", rectangle(2, 2, 4, 4), rectangle(0, 0, 10, 10), 1, 4, 100});
  cases.push_back({"the other inside the one", rectangle(0, 0, 10, 10), rectangle(2, 2, 4, 4), 1, 4, 100});
  cases.push_back({"overlapping at corners", rectangle(0, 0, 10, 10), rectangle(5, 5, 15, 15), 1, 8, 175});
  cases.push_back({"overlapping at the other corners", rectangle(26.5, 11.5, 33.5, 21.5), rectangle(23, 12, 32, 22), 1, 8, 70 + 90 - 5.5 * 9.5});
  cases.push_back({"one across the other", rectangle(0, 4, 20, 6), rectangle(8, 0, 12, 10), 1, 12, 72});
  cases.push_back({"apart", rectangle(0, 0, 10, 10), rectangle(20, 0, 30, 10), 2, 4, 200});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PointList> polygons;
    polygons.push_back(std::move(c.a));
    polygons.push_back(std::move(c.b));
    ContourList result = unite(listOf(std::move(polygons)));
    ASSERT_EQ(countNodes(result.get()), c.outlines);
    EXPECT_EQ(countNodes(result->head), c.corners);
    EXPECT_NEAR(piecesArea(result.get()), c.area, kAreaTolerance);
  }
}

TEST_F(ShadowUnion, OverlappingSquaresKeepTheOuterCorners) {
  std::vector<PointList> polygons;
  polygons.push_back(rectangle(0, 0, 10, 10));
  polygons.push_back(rectangle(5, 5, 15, 15));
  ContourList result = unite(listOf(std::move(polygons)));
  ASSERT_EQ(countNodes(result.get()), 1);
  const double corners[][2] = {{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}};
  for (const auto& c : corners) EXPECT_TRUE(hasVertex(result->head, c[0], c[1])) << c[0] << "," << c[1];
}

// A U open at the top and a bar across its arms: together they ring the square (4,4)-(6,8).
std::vector<PointList> ringingPair() {
  std::vector<PointList> polygons;
  polygons.push_back(polygonOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {6, 10, 0}, {6, 4, 0},
                                {4, 4, 0}, {4, 10, 0}, {0, 10, 0}}));
  polygons.push_back(rectangle(-1, 8, 11, 12));
  return polygons;
}

TEST_F(ShadowUnion, PairEnclosingAHoleIsNotUnited) {
  ContourList result(uniteOverlappingShadows(listOf(ringingPair()).release()));
  ASSERT_EQ(countNodes(result.get()), 2);
  EXPECT_EQ(countNodes(result->head), 8);
  EXPECT_NEAR(std::fabs(signedArea(result->head)), 88.0, kAreaTolerance);
  EXPECT_NEAR(std::fabs(signedArea(result->next->head)), 48.0, kAreaTolerance);
}

TEST_F(ShadowUnion, PairEnclosingAHoleEndsTrimmedApart) {
  // The U's arms are cut back to the bar: two outlines that cover the union without overlap.
  ContourList result = unite(listOf(ringingPair()));
  ASSERT_EQ(countNodes(result.get()), 2);
  EXPECT_NEAR(piecesArea(result.get()), 88.0 + 48.0 - 16.0, kAreaTolerance);
}

TEST_F(ShadowUnion, PruneFreesDegeneratePolygonsAndEmptyEntries) {
  ShadowEntry* entries = new ShadowEntry;
  entries->number = 1;
  std::vector<PointList> first;
  first.push_back(polygonOf({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}));  // collinear: two points left
  first.push_back(polygonOf({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  entries->polygons = listOf(std::move(first)).release();
  entries->next = new ShadowEntry;
  entries->next->number = 2;
  std::vector<PointList> second;
  second.push_back(polygonOf({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}));
  entries->next->polygons = listOf(std::move(second)).release();

  entries = pruneShadowPolygons(entries);
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(entries->number, 1);
  EXPECT_EQ(entries->next, nullptr) << "the entry left without polygons is gone";
  ASSERT_EQ(countNodes(entries->polygons), 1);
  EXPECT_EQ(countNodes(entries->polygons->head), 3);
  freeShadowEntries(entries);
}

}  // namespace
}  // namespace trlv::test
