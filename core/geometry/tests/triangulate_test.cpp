// Hole bridging, ear clipping and 3DFACE lists: edge codes, the ring of a bridged hole, and
// the triangles' area as the polygon's.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/face_writer.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tests/geometry_support.h"
#include "core/geometry/triangulate.h"

namespace trlv {

using namespace geotest;

class Triangulation : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    identityMatrix(m_identity);
  }
  Matrix4 m_identity;
};

namespace {

struct Triangle {
  Point3 corner[4];
  int code[4];
};

std::vector<Triangle> trianglesOf(const ContourNode* list) {
  std::vector<Triangle> out;
  for (; list != nullptr; list = list->next) {
    Triangle t{};
    const PointNode* n = list->head;
    for (int i = 0; i < 4 && n != nullptr; ++i, n = n->next) {
      t.corner[i] = n->point;
      t.code[i] = n->edgeCode;
    }
    out.push_back(t);
  }
  return out;
}

double totalArea(const std::vector<Triangle>& triangles) {
  double sum = 0.0;
  for (const Triangle& t : triangles)
    sum += std::fabs(signedArea({t.corner[0], t.corner[1], t.corner[2]}));
  return sum;
}

// Each corner's code against the polygon: a triangle edge is an outline edge when both its
// ends are consecutive outline vertices.
int countOutlineEdges(const std::vector<Triangle>& triangles) {
  int n = 0;
  for (const Triangle& t : triangles)
    for (int i = 0; i < 3; ++i) n += t.code[i] == 0;
  return n;
}

// A counter-clockwise square outline with a square hole; vertex indices per contour.
ContourList squareWithHole(double size, double hole) {
  double lo = (size - hole) / 2, hi = lo + hole;
  ContourList contours(newContour(polygonOf({{0, 0}, {size, 0}, {size, size}, {0, size}}, 0).release()));
  contours->next = newContour(polygonOf({{lo, lo}, {lo, hi}, {hi, hi}, {hi, lo}}, 1).release());
  return contours;
}

}  // namespace

TEST_F(Triangulation, ConvexSquareGivesTwoTrianglesWithTheDiagonalCodedOnBothSides) {
  PointList square = polygonOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  ContourList triangles(triangulatePolygon(square.release(), 3, m_identity));
  std::vector<Triangle> t = trianglesOf(triangles.get());
  ASSERT_EQ(t.size(), 2u);
  // Most recent first: the fan (0, 2, 3) after the ear (0, 1, 2).
  EXPECT_TRUE(near(t[1].corner[1], {1, 0, 0}));
  EXPECT_EQ(std::vector<int>(t[1].code, t[1].code + 4), (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(std::vector<int>(t[0].code, t[0].code + 4), (std::vector<int>{1, 0, 0, 1}));
  for (const Triangle& tri : t) EXPECT_TRUE(near(tri.corner[3], tri.corner[0]));
  EXPECT_NEAR(totalArea(t), 1, kRoundOff);
}

TEST_F(Triangulation, CornersAreMappedByTheMatrix) {
  Matrix4 lift;
  translationMatrix(lift, {0, 0, 5});
  ContourList triangles(
      triangulatePolygon(polygonOf({{0, 0}, {1, 0}, {0, 1}}).release(), 2, lift));
  ASSERT_TRUE(triangles);
  for (const PointNode* n = triangles->head; n != nullptr; n = n->next) {
    EXPECT_EQ(n->point.z, 5);
    EXPECT_EQ(n->vertexIndex, 0);
  }
}

TEST_F(Triangulation, FewerThanThreePointsGiveNothing) {
  EXPECT_EQ(triangulatePolygon(polygonOf({{0, 0}, {1, 0}}).release(), 1, m_identity), nullptr);
  EXPECT_EQ(triangulatePolygon(nullptr, 0, m_identity), nullptr);
}

TEST_F(Triangulation, ConcavePolygonsKeepTheirAreaTranslatedAndRotated) {
  struct Case {
    const char* name;
    std::vector<Point3> points;  // counter-clockwise
  } cases[] = {
      {"notched", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1, 0}, {0, 2, 0}}},
      {"L shape", {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}},
      {"comb", {{0, 0, 0}, {5, 0, 0}, {5, 3, 0}, {4, 3, 0}, {4, 1, 0}, {3, 1, 0}, {3, 3, 0},
                {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}},
  };
  for (const Case& c : cases) {
    for (int variant = 0; variant < 3; ++variant) {
      SCOPED_TRACE(testing::Message() << c.name << " variant " << variant);
      std::vector<Point3> p = c.points;
      if (variant == 1)
        for (Point3& q : p) q = {q.x + 250, q.y - 40, 0};
      if (variant == 2) std::rotate(p.begin(), p.begin() + 2, p.end());
      PointList polygon = polygonOf(p);
      int last = static_cast<int>(p.size()) - 1;
      ContourList triangles(triangulatePolygon(polygon.release(), last, m_identity));
      std::vector<Triangle> t = trianglesOf(triangles.get());
      EXPECT_EQ(t.size(), p.size() - 2);
      EXPECT_NEAR(totalArea(t), signedArea(p), 1e-9);
      EXPECT_EQ(countOutlineEdges(t), static_cast<int>(p.size()));  // every outline edge once
    }
  }
}

TEST_F(Triangulation, BridgeOfASquareHoleIsFourFourAndTwo) {
  ContourList contours = squareWithHole(10, 2);
  VertexRing ring(bridgeHoles(contours.get()));
  ASSERT_EQ(countNodes(ring.get()), 4 + 4 + 2);
  std::vector<Point3> walk;
  for (const ContourNode* n = ring.get(); n != nullptr; n = n->next) walk.push_back(n->head->point);
  // The outline from (0,0); the nearest pair is (0,0) and the hole corner (4,4); the hole is
  // walked clockwise from there and closed by the corner and the outline vertex again.
  EXPECT_TRUE(near(walk[0], {0, 0, 0}));
  EXPECT_TRUE(near(walk[1], {4, 4, 0}));
  EXPECT_TRUE(near(walk[2], {4, 6, 0}));
  EXPECT_TRUE(near(walk[3], {6, 6, 0}));
  EXPECT_TRUE(near(walk[4], {6, 4, 0}));
  EXPECT_TRUE(near(walk[5], {4, 4, 0}));
  EXPECT_TRUE(near(walk[6], {0, 0, 0}));
  EXPECT_TRUE(near(walk[7], {10, 0, 0}));
  // The ring refers to the contours' own vertices.
  EXPECT_EQ(ring->head, contours->head);
  EXPECT_EQ(ring->next->head, ring->next->next->next->next->next->head);
}

TEST_F(Triangulation, HolesAreBridgedFromAClockwiseOutlineAndMovedToTheFront) {
  ContourList contours = squareWithHole(10, 2);
  contours->head = reversePoints(contours->head);  // clockwise outline
  ContourNode* far = newContour(polygonOf({{8, 8}, {9, 8}, {9, 9}, {8, 9}}, 2).release());
  contours->next->next = far;
  ContourNode* centre = contours->next;
  VertexRing ring(bridgeHoles(contours.get()));
  EXPECT_EQ(countNodes(ring.get()), 4 + 6 + 6);
  EXPECT_TRUE(isClockwise(contours->head));  // the contours keep their points as they were
  // The far hole lies nearest the outline and is merged first; the centre hole then bridges
  // to it, and as the last one merged comes first among the holes.
  EXPECT_EQ(contours->next, centre);
  EXPECT_EQ(centre->next, far);
}

TEST_F(Triangulation, NestedHoleIsBridgedThroughTheHoleAroundIt) {
  ContourList contours = squareWithHole(10, 2);
  contours->next->next = newContour(polygonOf({{3, 3}, {3, 7}, {7, 7}, {7, 3}}, 2).release());
  VertexRing ring(bridgeHoles(contours.get()));
  EXPECT_EQ(countNodes(ring.get()), 4 + 6 + 6);
}

TEST_F(Triangulation, OutlineOfFewerThanThreePointsGivesNoRing) {
  ContourList contours(newContour(polygonOf({{0, 0}, {1, 0}, {1, 0}}).release()));
  EXPECT_EQ(bridgeHoles(contours.get()), nullptr);
  EXPECT_EQ(bridgeHoles(nullptr), nullptr);
}

TEST_F(Triangulation, SquareWithHoleTriangulatesToItsArea) {
  ContourList contours = squareWithHole(10, 2);
  VertexRing ring(bridgeHoles(contours.get()));
  PointList polygon(ringToPolygon(ring.get()));
  ContourList triangles(triangulatePolygon(polygon.release(), 3, m_identity));
  std::vector<Triangle> t = trianglesOf(triangles.get());
  EXPECT_NEAR(totalArea(t), 100 - 4, 1e-9);
  // Outline and hole edges are visible (code 0) exactly once each; bridges never.
  EXPECT_EQ(countOutlineEdges(t), 8);
}

// Thin walls and coordinates far from the origin, where the crossings of the ear test run at
// flat angles: every triangle counter-clockwise and their areas the polygon's, whatever the
// host's own tolerance.
TEST_F(Triangulation, FlatCrossingsAreFoundAtAnyCoordinateSize) {
  struct Case {
    const char* name;
    std::vector<Point3> points;  // counter-clockwise
    double tol;                  // on the area sum
  } cases[] = {
      {"0.1 wide wall with a 1.3 degree bend",
       {{676.27, 676.24, 0}, {665.98, 704.2, 0}, {655.4, 732.06, 0}, {655.3, 732.02, 0},
        {665.88, 704.16, 0}, {676.17, 676.2, 0}},
       1e-6},
      {"near 1e6",
       {{5757998.0, -345079.7, 0}, {5757988.8, -345078.8, 0}, {5758000.6, -345087.4, 0},
        {5758002.5, -345077.6, 0}, {5757997.5, -345081.8, 0}, {5758001.2, -345077.3, 0}},
       1e-4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContourList triangles(triangulatePolygon(polygonOf(c.points).release(),
                                             static_cast<int>(c.points.size()) - 1, m_identity));
    std::vector<Triangle> t = trianglesOf(triangles.get());
    ASSERT_EQ(t.size(), c.points.size() - 2);
    for (const Triangle& tri : t)
      EXPECT_GE(signedArea({tri.corner[0], tri.corner[1], tri.corner[2]}), 0);
    EXPECT_NEAR(totalArea(t), signedArea(c.points), c.tol);
  }
}

TEST_F(Triangulation, FaceListCarriesTheInvisibleEdgeFlags) {
  struct Case {
    const char* name;
    int codes[4];
    int flags;
  } cases[] = {
      {"codes 0, 0, 1 and the repeat", {0, 0, 1, 1}, 12},
      {"first edge", {1, 0, 0, 1}, 9},
      {"second edge", {0, 1, 0, 1}, 10},
      {"all", {1, 1, 1, 1}, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList points = polygonOf({{0, 0}, {1, 0}, {0, 1}, {0, 0}});
    int i = 0;
    for (PointNode* n = points.get(); n != nullptr; n = n->next) n->edgeCode = c.codes[i++];
    ContourList triangle(newContour(points.release()));
    ResbufPtr list = faceEntityList("SLAB", *triangle);
    ASSERT_TRUE(list);
    int flags = -1, colour = -1, corners = 0;
    for (const resbuf* rb = list.get(); rb != nullptr; rb = rb->rbnext) {
      if (rb->restype == 0) {
        EXPECT_STREQ(rb->resval.rstring, "3DFACE");
      }
      if (rb->restype == 8) {
        EXPECT_STREQ(rb->resval.rstring, "SLAB");
      }
      if (rb->restype == 62) colour = rb->resval.rint;
      if (rb->restype == 70) flags = rb->resval.rint;
      if (rb->restype >= 10 && rb->restype <= 13) ++corners;
    }
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(colour, 256);
    EXPECT_EQ(corners, 4);
  }
}

TEST_F(Triangulation, WriteFacesConsumesTheList) {
  ContourList triangles(
      triangulatePolygon(polygonOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).release(), 3, m_identity));
  // Without a host entity maker the faces are not made; the list is freed all the same (the
  // sanitizer checks that nothing leaks).
  EXPECT_FALSE(writeFaces("0", triangles.release()));
}

}  // namespace trlv
