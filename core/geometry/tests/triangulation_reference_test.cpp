// The indexed hole bridging and ear clipping against the straightforward reference: on tables
// of polygons and on seeded random polygons with holes, both give the same ring (the same
// vertices in the same order, the holes left in the same order) and the same triangles in the
// same order, with the same corners, edge codes and indices, or both give none.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/tests/geometry_support.h"
#include "core/geometry/tests/reference_triangulation.h"
#include "core/geometry/triangulate.h"

namespace trlv {

using namespace geotest;

namespace {

using Contour = std::vector<Point3>;

struct Shape {
  std::string name;
  std::vector<Contour> contours;  // the outline first
};

// What one run gives: the contour indices of the holes in their final order, the ring's
// vertices, and the triangles' nodes, each compared exactly.
struct Outcome {
  std::vector<int> holeOrder;
  std::vector<PointNode> ring;
  std::vector<PointNode> triangles;
  bool ringMade = false;
  bool trianglesMade = false;
};

using Bridge = std::function<ContourNode*(ContourNode*)>;
using Triangulate = std::function<ContourNode*(PointNode*, int, const Matrix4&)>;

// The triangles of the polygon, whose vertex indices run to last, into the outcome.
void triangulateInto(Outcome& out, const Triangulate& triangulate, PointNode* polygon, int last) {
  Matrix4 identity;
  identityMatrix(identity);
  ContourList triangles(triangulate(polygon, last, identity));
  out.trianglesMade = triangles != nullptr;
  for (const ContourNode* t = triangles.get(); t != nullptr; t = t->next)
    for (const PointNode* n = t->head; n != nullptr; n = n->next) out.triangles.push_back(*n);
}

Outcome run(const Shape& shape, const Bridge& bridge, const Triangulate& triangulate) {
  Outcome out;
  ContourList contours = contourListOf(shape.contours);
  VertexRing ring(bridge(contours.get()));
  for (const ContourNode* c = contours.get(); c != nullptr; c = c->next)
    out.holeOrder.push_back(c->head != nullptr ? c->head->contourIndex : -1);
  if (!ring) return out;
  out.ringMade = true;
  for (const ContourNode* n = ring.get(); n != nullptr; n = n->next) out.ring.push_back(*n->head);
  int last = static_cast<int>(shape.contours.front().size()) - 1;
  triangulateInto(out, triangulate, ringToPolygon(ring.get()), last);
  return out;
}

// exact: the same arithmetic on the same input gives the same bits.
bool sameNode(const PointNode& a, const PointNode& b) {
  return a.point.x == b.point.x && a.point.y == b.point.y && a.point.z == b.point.z &&
         a.edgeCode == b.edgeCode && a.vertexIndex == b.vertexIndex &&
         a.contourIndex == b.contourIndex;
}

bool sameNodes(const std::vector<PointNode>& a, const std::vector<PointNode>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!sameNode(a[i], b[i])) return false;
  return true;
}

void expectSameAsReference(const Shape& shape) {
  Outcome fast = run(shape, bridgeHoles, triangulatePolygon);
  Outcome slow =
      run(shape, reference::referenceBridgeHoles, reference::referenceTriangulatePolygon);
  EXPECT_EQ(fast.holeOrder, slow.holeOrder) << "the holes' order";
  EXPECT_EQ(fast.ringMade, slow.ringMade);
  EXPECT_TRUE(sameNodes(fast.ring, slow.ring)) << "the ring";
  // The reference's triangulation of the reference's ring: the ear clipping on its own.
  EXPECT_EQ(fast.trianglesMade, slow.trianglesMade);
  EXPECT_TRUE(sameNodes(fast.triangles, slow.triangles))
      << "the triangles: " << fast.triangles.size() << " nodes against " << slow.triangles.size();
}

// The outline alone handed to both triangulations, without the bridging's checks: input that
// the bridging refuses (an outline crossing itself) reaches the ear clipping this way.
void expectSameTrianglesAsReference(const Contour& outline) {
  Outcome fast, slow;
  const int last = static_cast<int>(outline.size()) - 1;
  triangulateInto(fast, triangulatePolygon, polygonOf(outline).release(), last);
  triangulateInto(slow, reference::referenceTriangulatePolygon, polygonOf(outline).release(), last);
  EXPECT_EQ(fast.trianglesMade, slow.trianglesMade);
  EXPECT_TRUE(sameNodes(fast.triangles, slow.triangles))
      << "the triangles: " << fast.triangles.size() << " nodes against " << slow.triangles.size();
}

Contour square(double x, double y, double side, bool clockwise) {
  Contour c{{x, y, 0}, {x + side, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}};
  if (clockwise) std::reverse(c.begin(), c.end());
  return c;
}

Contour regular(Point3 centre, double r, int n, double turn, bool clockwise) {
  Contour c;
  const double step = 2 * std::acos(-1.0) / n;
  for (int i = 0; i < n; ++i) {
    double a = turn + (clockwise ? -step : step) * i;
    c.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a), 0});
  }
  return c;
}

// A star-shaped contour: n vertices at random radii in [inner r, r] (deep notches, whose
// edges block many ear diagonals, for a small inner), optionally on a grid of the given step
// so that collinear runs, duplicates and exact ties occur.
Contour star(std::mt19937& rng, Point3 centre, double r, double inner, int n, bool clockwise,
             double grid) {
  std::uniform_real_distribution<double> radius(inner * r, r);
  Contour c;
  const double step = 2 * std::acos(-1.0) / n;
  for (int i = 0; i < n; ++i) {
    double a = (clockwise ? -step : step) * i, q = radius(rng);
    Point3 p{centre.x + q * std::cos(a), centre.y + q * std::sin(a), 0};
    if (grid > 0) p = {std::round(p.x / grid) * grid, std::round(p.y / grid) * grid, 0};
    c.push_back(p);
  }
  return c;
}

// One random outline with up to four holes inside it, some on a grid, some touching.
Shape randomShape(int seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> count(3, 24);
  const double grid = seed % 3 == 0 ? 1.0 : 0.0;
  Shape s{"seed " + std::to_string(seed),
          {star(rng, {0, 0, 0}, 40, 0.2, count(rng) + 16, seed % 2 == 1, grid)}};
  const int holes = seed % 5;
  const Point3 centres[] = {{-5, 0, 0}, {5, 0, 0}, {0, 5, 0}, {0, -5, 0}};
  for (int h = 0; h < holes; ++h)
    s.contours.push_back(star(rng, centres[h], 4, 0.2, count(rng), (seed + h) % 3 != 0, grid));
  if (seed % 7 == 0 && holes > 0) s.contours.back().front() = s.contours.front().front();
  return s;
}

class TriangulationReference : public GeometryTest {};

}  // namespace

TEST_F(TriangulationReference, TableOfPolygonsGivesTheReferenceTriangles) {
  const double x = 4.1641924591193629;
  const Contour outline = square(0, 0, 10, false);
  const Contour collinear{{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {8, 0, 0}, {10, 0, 0},
                          {10, 10, 0}, {5, 10, 0}, {0, 10, 0}, {0, 5, 0}};
  const Shape cases[] = {
      {"square with a centred hole: bridges tie", {outline, square(4, 4, 2, true)}},
      {"clockwise outline, two holes",
       {square(0, 0, 10, true), square(4, 4, 2, false), square(8, 8, 1, false)}},
      {"nested hole", {outline, square(4, 4, 2, true), square(3, 3, 4, true)}},
      {"notched", {{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1, 0}, {0, 2, 0}}}},
      {"comb", {{{0, 0, 0}, {5, 0, 0}, {5, 3, 0}, {4, 3, 0}, {4, 1, 0}, {3, 1, 0}, {3, 3, 0},
                 {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}}},
      {"collinear runs", {collinear, square(3, 3, 4, true)}},
      {"nearly collinear runs, off by a little more and a little less than the angles' doubt",
       {{{0, 0, 0}, {2, 0, 0}, {5, 5e-9, 0}, {8, 0, 0}, {10, 2e-9, 0}, {10, 5, 0},
         {10 - 5e-9, 7, 0}, {10, 10, 0}, {5, 10 + 2e-9, 0}, {0, 10, 0}, {-2e-9, 5, 0}},
        square(3, 3, 4, true)}},
      {"duplicate points", {{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                            {{4, 4, 0}, {4, 6, 0}, {4, 6, 0}, {6, 6, 0}, {6, 4, 0}}}},
      {"hole vertex on an outline edge", {outline, {{x, 0, 0}, {x + 1, 1.5, 0}, {x - 1, 1.5, 0}}}},
      {"hole vertex at an outline vertex", {outline, {{0, 0, 0}, {3, 1, 0}, {1, 3, 0}}}},
      {"second hole touching the first one's edge from the joined outline corner",
       {outline, {{0, 0, 0}, {3, 1, 0}, {1, 3, 0}}, {{0.5, 1.5, 0}, {0.3, 2, 0}, {0.5, 2.5, 0}}}},
      {"hole edge along an outline edge", {outline, {{3, 0, 0}, {5, 0, 0}, {5, 2, 0}, {3, 2, 0}}}},
      {"holes touching each other", {outline, {{3, 4, 0}, {4, 5, 0}, {3, 6, 0}, {2, 5, 0}},
                                     {{4, 5, 0}, {5, 4, 0}, {5, 6, 0}}}},
      {"holes of one point, of two and of coincident points",
       {outline, {{3, 3, 0}}, {{6, 6, 0}, {7, 6, 0}}, {{2, 7, 0}, {2, 7, 0}, {2, 7, 0}}}},
      {"spike into the polygon", {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 10, 0}, {5, 4, 0},
                                   {5, 10, 0}, {0, 10, 0}}}},
      {"regular outline, hole turned by half a step",
       {regular({0, 0, 0}, 100, 40, 0, false),
        regular({0, 0, 0}, 50, 40, std::acos(-1.0) / 40, true)}},
      {"regular outline, hole at the same angles: bridges tie",
       {regular({0, 0, 0}, 100, 24, 0, false), regular({0, 0, 0}, 50, 24, 0, true)}},
      {"thin wall with a flat bend",
       {{{676.27, 676.24, 0}, {665.98, 704.2, 0}, {655.4, 732.06, 0}, {655.3, 732.02, 0},
         {665.88, 704.16, 0}, {676.17, 676.2, 0}}}},
      {"crossing contours", {outline, {{4, -2, 0}, {6, -2, 0}, {5, 3, 0}}}},
      {"outline crossing itself", {{{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}}},
  };
  for (const Shape& shape : cases) {
    SCOPED_TRACE(shape.name);
    expectSameAsReference(shape);
  }
}

TEST_F(TriangulationReference, SeededRandomPolygonsWithHolesGiveTheReferenceTriangles) {
  int made = 0;
  for (int seed = 0; seed < 800; ++seed) {
    Shape shape = randomShape(seed);
    SCOPED_TRACE(shape.name);
    expectSameAsReference(shape);
    if (HasFailure()) return;
    ContourList contours = contourListOf(shape.contours);
    made += VertexRing(bridgeHoles(contours.get())) != nullptr;
  }
  EXPECT_GT(made, 400) << "most random shapes must give faces for the comparison to mean much";
}

// Outlines without holes of a few hundred vertices, whose crossing check pairs the edges
// through its grid or, crowded into an arc, through the tree, each checked through the
// bridging and handed to the ear clipping on its own.
TEST_F(TriangulationReference, SeededOutlinesWithoutHolesGiveTheReferenceTriangles) {
  struct Case {
    const char* name;
    int vertices;
    double grid;   // 0: no grid
    double crowd;  // 0: not crowded
  };
  const Case cases[] = {
      {"wavy outline", 300, 0.0, 0.0},
      {"wavy outline, few vertices", 40, 0.0, 0.0},
      {"wavy outline on a grid: collinear runs, duplicates, touching", 300, 0.5, 0.0},
      // Most edges in a few cells: the grid does not fit, the tree answers.
      {"wavy outline crowded into an arc", 300, 0.0, 0.02},
  };
  for (const Case& c : cases)
    for (int seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      std::mt19937 rng(seed);
      const Contour outline = wavyOutline(rng, 40.0, c.vertices, c.grid, c.crowd);
      expectSameAsReference({c.name, {outline}});
      expectSameTrianglesAsReference(outline);
    }
  // The ear clipping cuts fans of long diagonals in a regular outline.
  expectSameAsReference({"regular outline", {regular({0, 0, 0}, 40, 240, 0, false)}});
  // Crossing itself, the outline gives no faces through the bridging, whose crossing check
  // finds the crossings in the grid, and reaches the ear clipping only on its own.
  Contour crossing = regular({0, 0, 0}, 40, 240, 0, false);
  std::reverse(crossing.begin() + 60, crossing.begin() + 180);
  expectSameAsReference({"outline crossing itself", {crossing}});
  expectSameTrianglesAsReference(crossing);
}

}  // namespace trlv
