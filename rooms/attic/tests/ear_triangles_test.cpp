// Cutting a polygon into ears: convex and notched shapes in either orientation give triangles
// inside the polygon that sum to its area; too few vertices and the break key give none.
#include <gtest/gtest.h>

#include "attic_fixture.h"
#include "core/geometry/point_in_polygon.h"
#include "ed/editor.h"
#include "rooms/attic/ear_triangles.h"

namespace trlv::test {
namespace {

// The cases run triangulateEars on closed rings given without a repeated first vertex and judge
// the returned list by geometry, not by which ears were cut. Vertex count, orientation, area sum
// and centroid position together pin down a correct cover, since one check alone could pass on
// overlapping or misplaced triangles. The other tests take the ways out: the fan for a crossing
// ring, and null for short input or a break. PointList and ContourList hold the lists, and the raw
// pointers walked in the loops come from them.
constexpr double kAreaTol = 1e-9;  // sums of triangle areas over exact coordinates

struct EarCase {
  const char* name;
  Points polygon;
  double area;
};

// Areas follow from the coordinates: the U is 6 x 4 less its 2 x 3 slot, 18, and the hexagon is a
// 4 x 4 square less four corner triangles of area 1, 12. The break test takes entry 3, the L
// shape, by index, so a row inserted before it changes that test.
const EarCase kEarCases[] = {
    {"a triangle", {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, 6},
    {"a convex rectangle", {{0, 0, 0}, {4, 0, 0}, {4, 5, 0}, {0, 5, 0}}, 20},
    {"a convex hexagon", {{1, 0, 0}, {3, 0, 0}, {4, 2, 0}, {3, 4, 0}, {1, 4, 0}, {0, 2, 0}}, 12},
    {"an L shape", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 5, 0}, {0, 5, 0}}, 14},
    {"an L shape starting at its notch", {{2, 2, 0}, {2, 5, 0}, {0, 5, 0}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}},
     14},
    {"an L shape given clockwise", {{0, 0, 0}, {0, 5, 0}, {2, 5, 0}, {2, 2, 0}, {4, 2, 0}, {4, 0, 0}}, 14},
    {"a U shape", {{0, 0, 0}, {6, 0, 0}, {6, 4, 0}, {4, 4, 0}, {4, 1, 0}, {2, 1, 0}, {2, 4, 0}, {0, 4, 0}},
     18},
    {"a rectangle with a vertex in the middle of each edge",
     {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 2.5, 0}, {4, 5, 0}, {2, 5, 0}, {0, 5, 0}, {0, 2.5, 0}}, 20},
};

TEST_F(AtticTest, EarsCoverThePolygonExactly) {
  for (const EarCase& c : kEarCases) {
    SCOPED_TRACE(c.name);
    PointList polygon(pointList(c.polygon));
    ContourList triangles(triangulateEars(polygon.get()));
    ASSERT_NE(triangles, nullptr);
    EXPECT_EQ(countNodes(polygon.get()), static_cast<int>(c.polygon.size())) << "the polygon is kept";
    // Vertices in the middle of a straight edge count too: the rectangle with 8 vertices must give
    // 6 triangles. None may be flat, because the area check below demands more than zero.
    EXPECT_EQ(countNodes(triangles.get()), static_cast<int>(c.polygon.size()) - 2);
    double sum = 0.0;
    for (const ContourNode* t = triangles.get(); t != nullptr; t = t->next) {
      // An ASSERT, because the corner reads below follow two next pointers without a null check.
      ASSERT_EQ(countNodes(t->head), 3);
      const double area = planArea(t->head);
      EXPECT_GT(area, 0.0) << "each triangle runs counter-clockwise";
      sum += area;
      const Point3 &a = t->head->point, &b = t->head->next->point, &d = t->head->next->next->point;
      const Point3 centroid{(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3, 0};
      // A triangle's centroid lies strictly inside it, so one cut across the notch of the L or the
      // slot of the U shows up here even if the areas happened to add up.
      EXPECT_EQ(pointInPolygon(centroid, polygon.get(), kBoundaryRayTest), 1)
          << "a triangle outside the polygon at " << centroid.x << "," << centroid.y;
    }
    EXPECT_NEAR(sum, c.area, kAreaTol);
  }
}

// A ring crossing itself has no ear whose diagonal stays clear of its edges: what is left is
// cut as a fan from its first vertex.
TEST_F(AtticTest, ARingWithoutEarsIsCutAsAFan) {
  // The closing edge from (2,6) to (0,0) crosses the edge from (4,0) to (0,4) at (1,3), and also
  // the edge at y 4.
  const Points bowTie = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}, {2, 6, 0}};
  PointList polygon(pointList(bowTie));
  ContourList triangles(triangulateEars(polygon.get()));
  ASSERT_EQ(countNodes(triangles.get()), 3);
  // Triangle k of the fan has corners 0, k and k + 1, here 0-1-2, 0-2-3 and 0-3-4. The count
  // asserted above keeps second + 1 within the five vertices.
  std::size_t second = 1;
  for (const ContourNode* t = triangles.get(); t != nullptr; t = t->next, ++second) {
    SCOPED_TRACE(second);
    const Point3 corners[] = {bowTie[0], bowTie[second], bowTie[second + 1]};
    const PointNode* p = t->head;
    for (const Point3& corner : corners) {
      EXPECT_EQ(p->point.x, corner.x);
      EXPECT_EQ(p->point.y, corner.y);
      p = p->next;
    }
  }
}

TEST_F(AtticTest, TooFewVerticesGiveNoTriangles) {
  PointList segment(pointList({{0, 0, 0}, {4, 0, 0}}));
  EXPECT_EQ(triangulateEars(segment.get()), nullptr);
  EXPECT_EQ(triangulateEars(nullptr), nullptr);
}

TEST_F(AtticTest, TheBreakKeyDropsEveryTriangle) {
  PointList polygon(pointList(kEarCases[3].polygon));
  // The key is pressed before the call, so the cutting finds it pending. The second call runs
  // without a new press and must give the full 6 - 2 = 4 triangles.
  trlvhost::editor().pressBreak();
  EXPECT_EQ(triangulateEars(polygon.get()), nullptr);
  ContourList again(triangulateEars(polygon.get()));
  EXPECT_EQ(countNodes(again.get()), 4) << "the break was taken once";
}

}  // namespace
}  // namespace trlv::test
