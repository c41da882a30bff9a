// The faces of bridged and triangulated polygons checked against an outside geometry library
// (GEOS): on seeded random polygons with holes inside, touching the outline or each other, with
// collinear runs, duplicate points and coordinates near 1e6, the faces cover the polygon
// exactly: their areas add up to its area, none lies outside it, no two overlap and every
// vertex is a corner. Contours that cross give no faces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/points.h"
#include "core/geometry/tests/geometry_support.h"
#include "core/geometry/tests/geos_session.h"
#include "core/geometry/triangulate.h"

namespace trlv {

using namespace geotest;

namespace {

using Contour = std::vector<Point3>;

struct Shape {
  const char* kind;
  std::vector<Contour> contours;  // the outline first
};

std::vector<Contour> facesOf(const ContourNode* list) {
  std::vector<Contour> out;
  for (; list != nullptr; list = list->next) {
    Contour t;
    const PointNode* n = list->head;
    for (int i = 0; i < 3 && n != nullptr; ++i, n = n->next) t.push_back(n->point);
    out.push_back(t);
  }
  return out;
}

ContourNode* triangulate(const Shape& shape) {
  ContourList contours = contourListOf(shape.contours);
  VertexRing ring(bridgeHoles(contours.get()));
  if (!ring) return nullptr;
  Matrix4 identity;
  identityMatrix(identity);
  int last = static_cast<int>(shape.contours.front().size()) - 1;
  return triangulatePolygon(ringToPolygon(ring.get()), last, identity);
}

Contour translated(Contour c, double dx, double dy) {
  for (Point3& p : c) p = {p.x + dx, p.y + dy, 0};
  return c;
}

// The oracle: the faces cover the outline less its holes exactly. Areas are taken about the
// outline's first vertex, so that coordinates near 1e6 cost the oracle no precision.
void expectExactCover(Shape shape, std::vector<Contour> faces, double tol) {
  const Point3 origin = shape.contours.front().front();
  for (Contour& c : shape.contours) c = translated(c, -origin.x, -origin.y);
  for (Contour& f : faces) f = translated(f, -origin.x, -origin.y);
  Geos geos;
  GEOSGeometry* region = geos.polygon(shape.contours.front());
  std::vector<GEOSGeometry*> holes;
  for (std::size_t c = 1; c < shape.contours.size(); ++c)
    holes.push_back(geos.polygon(shape.contours[c]));
  if (!holes.empty()) region = geos.difference(region, geos.unionOf(holes));
  double area = geos.area(region);
  double sum = 0.0, outside = 0.0;
  std::vector<GEOSGeometry*> parts;
  for (const Contour& f : faces) {
    double a = signedArea(f);
    EXPECT_GE(a, -tol) << "a clockwise face";
    sum += std::fabs(a);
    GEOSGeometry* face = geos.polygon(f);
    outside += geos.area(geos.difference(face, region));
    parts.push_back(face);
  }
  EXPECT_NEAR(sum, area, tol) << "the faces' areas against the polygon's";
  EXPECT_LE(outside, tol) << "face area outside the polygon";
  EXPECT_NEAR(geos.area(geos.unionOf(parts)), sum, tol) << "faces overlap";
  for (const Contour& c : shape.contours)
    for (const Point3& v : c) {
      bool used = false;
      for (const Contour& f : faces)
        for (const Point3& corner : f) used = used || distance2d(corner, v) <= kDocTolerance;
      EXPECT_TRUE(used) << "vertex " << v.x << ", " << v.y << " is no corner";
    }
}

// A star-shaped contour around the centre: n vertices at random radii in [r/2, r].
Contour star(std::mt19937& rng, Point3 centre, double r, int n, bool clockwise) {
  std::uniform_real_distribution<double> radius(r / 2, r);
  Contour c;
  const double step = 2 * std::acos(-1.0) / n;
  for (int i = 0; i < n; ++i) {
    double a = (clockwise ? -step : step) * i;
    double q = radius(rng);
    c.push_back({centre.x + q * std::cos(a), centre.y + q * std::sin(a), 0});
  }
  return c;
}

// One random shape of each kind, drawn from the seed.
Shape randomShape(int seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const int kind = seed % 6;
  const double x = 2 + 5 * unit(rng), w = 0.5 + unit(rng);
  // A 10 x 10 square outline with a collinear run along its bottom edge.
  Contour square{{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {8, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  switch (kind) {
    case 0:
      return {"holes strictly inside",
              {star(rng, {0, 0, 0}, 100, 12 + seed % 9, false),
               star(rng, {-20, 0, 0}, 12, 5 + seed % 4, seed % 2 == 0),
               star(rng, {25, 5, 0}, 12, 3 + seed % 5, true)}};
    case 1:
      return {"hole vertex on an outline edge",
              {square, {{x, 0, 0}, {x + w, 1.5, 0}, {x - w, 1.5, 0}}}};
    case 2:
      return {"hole vertex at an outline vertex", {square, {{5, 0, 0}, {5 + w, 2, 0}, {5 - w, 3, 0}}}};
    case 3:
      return {"hole edge along an outline edge",
              {square, {{x, 0, 0}, {x + w, 0, 0}, {x + w, 2, 0}, {x, 2, 0}}}};
    case 4:
      return {"holes touching each other",
              {square, {{x, 4, 0}, {x + w, 5, 0}, {x, 6, 0}, {x - w, 5, 0}},
               {{x + w, 5, 0}, {x + 2 * w, 4, 0}, {x + 2 * w, 6, 0}}}};
    default: {
      Shape near{"near 1e6 with a duplicate point and a touching hole",
                 {square, {{x, 0, 0}, {x + w, 1.5, 0}, {x + w, 1.5, 0}, {x - w, 1.5, 0}}}};
      for (Contour& c : near.contours) c = translated(c, 5757990.0, -345080.0);
      return near;
    }
  }
}

class FaceCover : public GeometryTest {};

}  // namespace

TEST_F(FaceCover, ReproducedTouchingHoles) {
  const double x = 4.1641924591193629;
  struct Case {
    Shape shape;
    double tol;  // on areas
  } cases[] = {
      {{"hole vertex on the bottom edge",
        {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {{x, 0, 0}, {x + 1, 1.5, 0}, {x - 1, 1.5, 0}}}},
       1e-6},
      // The hole's first vertex lies 4e-5 beyond the 173 long edge (within tolerance): the
      // faces keep that sliver, 0.0037 of area.
      {{"hole touching the outline's first edge",
        {{{100, 0, 0}, {-50, 86.6025, 0}, {-50, -86.6025, 0}},
         {{25, 43.3013, 0}, {43.3013, -25, 0}, {-25, -43.3013, 0}, {-43.3013, 25, 0}}}},
       0.004},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape.kind);
    ContourList faces(triangulate(c.shape));
    ASSERT_TRUE(faces);
    expectExactCover(c.shape, facesOf(faces.get()), c.tol);
  }
}

TEST_F(FaceCover, SeededRandomPolygonsWithHoles) {
  for (int seed = 0; seed < 600; ++seed) {
    Shape shape = randomShape(seed);
    SCOPED_TRACE(testing::Message() << shape.kind << ", seed " << seed);
    ContourList faces(triangulate(shape));
    ASSERT_TRUE(faces);
    expectExactCover(shape, facesOf(faces.get()), 1e-4);
    if (HasFailure()) return;
  }
}

TEST_F(FaceCover, CrossingContoursGiveNoFaces) {
  Shape cases[] = {
      {"hole across the outline", {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                                   {{4, -2, 0}, {6, -2, 0}, {5, 3, 0}}}},
      {"holes crossing each other", {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                                     {{2, 2, 0}, {6, 2, 0}, {4, 6, 0}},
                                     {{2, 5, 0}, {4, 1, 0}, {6, 5, 0}}}},
      {"outline crossing itself", {{{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}}},
  };
  for (const Shape& shape : cases) {
    SCOPED_TRACE(shape.kind);
    EXPECT_EQ(triangulate(shape), nullptr);
  }
}

}  // namespace trlv
