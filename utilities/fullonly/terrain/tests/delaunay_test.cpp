// The Delaunay triangulation on random, grid, collinear-edge and far-offset point sets: every
// circumcircle empty by the exact test, 2n - 2 - h counter-clockwise triangles whose areas
// sum to the hull's, and the degenerate inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "utilities/fullonly/terrain/delaunay.h"
#include "utilities/fullonly/terrain/exact_predicates.h"

namespace trlv::test {
namespace {

using Points = std::vector<Point3>;

// Areas are sums of products of coordinates relative to the first point; they agree with
// the hull's far below this share of it.
constexpr double kAreaShare = 1e-9;

// Triangle indices refer to the order this returns, so a test must keep the sorted points and look
// corners up there. The stable sort leaves points that compare equal in their given order, which
// keeps the input to the triangulation repeatable.
Points sortedByX(Points points) {
  std::stable_sort(points.begin(), points.end(),
                   [](const Point3& a, const Point3& b) { return compareByX(a, b) < 0; });
  return points;
}

// Expects points already sorted by sortedByX. The buffer gets 3n + 1 slots, more than the 2n - 2 -
// h triangles of a full result, and is cut to the reported count, so a result without triangles
// comes back as an empty vector.
std::vector<TriangleIndices> triangulate(const Points& points, int& status) {
  std::vector<TriangleIndices> triangles(3 * points.size() + 1);
  int count = 0;
  status = triangulateDelaunay(static_cast<int>(points.size()), points.data(), triangles.data(), count);
  triangles.resize(static_cast<std::size_t>(count));
  return triangles;
}

// The corners of the convex hull without collinear points, counter-clockwise.
Points strictHull(Points p) {
  // The two passes below need the points in order of x and, on one x, of y.
  std::sort(p.begin(), p.end(), [](const Point3& a, const Point3& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  Points hull(2 * p.size());
  std::size_t k = 0;
  // Lower chain, left to right: a point is dropped when the next one makes no left turn with it.
  // Testing <= 0 rather than < 0 also drops collinear and repeated points.
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && orient2d(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // Upper chain, right to left from the last point but one. The bound t keeps this pass from
  // popping the finished lower chain.
  for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && orient2d(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The upper pass ends by pushing the first point again, so the last entry goes.
  hull.resize(k - 1);
  return hull;
}

// The exact orientation puts p on the line through a and b; the coordinate ranges then limit it to
// the segment, ends included.
bool onSegment(const Point3& p, const Point3& a, const Point3& b) {
  return orient2d(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Counts the points along the hull's edges as well as its corners, because strictHull leaves the
// former out. The break counts a corner once although two edges hold it.
int pointsOnHull(const Points& points, const Points& hull) {
  int h = 0;
  for (const Point3& p : points) {
    for (std::size_t i = 0; i < hull.size(); ++i) {
      if (onSegment(p, hull[i], hull[(i + 1) % hull.size()])) {
        ++h;
        break;
      }
    }
  }
  return h;
}

// Half the sum of the cross products of a, b and c taken relative to o, positive when
// counter-clockwise. An o near the points keeps the products small, so sets a million units away
// lose little to rounding.
double area(const Point3& o, const Point3& a, const Point3& b, const Point3& c) {
  return 0.5 * ((a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y) + (b.x - o.x) * (c.y - o.y) -
                (c.x - o.x) * (b.y - o.y) + (c.x - o.x) * (a.y - o.y) - (a.x - o.x) * (c.y - o.y));
}

// A fan of triangles from the first corner, which is also the origin, so only the cross product of
// the other two corners contributes.
double polygonArea(const Points& polygon) {
  double sum = 0.0;
  const Point3& o = polygon.front();
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) sum += area(o, o, polygon[i], polygon[i + 1]);
  return sum;
}

// The fixed seed repeats the same points on each run; the braces draw x, y and z in that order.
Points randomPoints(int n, double offset, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
  Points points;
  for (int i = 0; i < n; ++i) points.push_back({offset + coordinate(random), offset + coordinate(random), coordinate(random)});
  return points;
}

Points grid(int side, double step, double offset) {
  Points points;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) points.push_back({offset + i * step, offset + j * step, 0.0});
  return points;
}

// Random points inside a square whose edges hold evenly spaced points.
Points squareWithPointsAlongEdges(int perEdge, int inside) {
  Points points = randomPoints(inside, 0.0, 7);
  for (int i = 0; i < perEdge; ++i) {
    // Each run stops one step before the next begins: with 40 per edge, t goes 0, 25, ... 975.
    // Points of a run share one exact coordinate, so they are exactly collinear on the hull.
    const double t = 1000.0 * i / perEdge;
    points.push_back({t, -1.0, 0.0});
    points.push_back({1000.0, t, 0.0});
    points.push_back({1000.0 - t, 1001.0, 0.0});
    points.push_back({-1.0, 1000.0 - t, 0.0});
  }
  return points;
}

// Rounding after the turn leaves cell corners only nearly cocircular and rows only nearly
// straight, so the predicates must decide signs very close to zero.
Points turnedGrid(int side) {
  Points points;
  const double c = std::cos(0.3), s = std::sin(0.3);
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) points.push_back({i * 3.7 * c - j * 3.7 * s, i * 3.7 * s + j * 3.7 * c, 0.0});
  return points;
}

TEST(DelaunayTest, EveryCircumcircleIsEmptyAndTheTrianglesTileTheHull) {
  struct Case {
    const char* name;
    Points points;
  };
  const Case cases[] = {
      {"random points", randomPoints(400, 0.0, 1)},
      {"random points a million units away", randomPoints(400, 1e6, 2)},
      {"a regular grid: every cell's corners are cocircular", grid(17, 10.0, 0.0)},
      {"a grid of half units a million units away", grid(15, 0.5, 1e6 + 0.25)},
      {"a turned grid: its coordinates are rounded", turnedGrid(14)},
      {"points along the straight edges of a square", squareWithPointsAlongEdges(40, 150)},
      {"a grid with scattered points", [] {
         Points p = grid(10, 100.0, 0.0);
         Points r = randomPoints(60, 0.0, 3);
         // Scaling by 0.9 brings the range 0 to 1000 down to 0 to 900, the extent of the 10 x 10
         // grid.
         for (Point3& q : r) q = {q.x * 0.9, q.y * 0.9, 0.0};
         p.insert(p.end(), r.begin(), r.end());
         return p;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Points points = sortedByX(c.points);
    int status = -1;
    const std::vector<TriangleIndices> triangles = triangulate(points, status);
    ASSERT_EQ(status, kDelaunayDone);
    const Points hull = strictHull(points);
    const int n = static_cast<int>(points.size());
    // Holds for distinct points that are not all collinear. The 17 x 17 grid has n = 289 and h =
    // 64, giving 512 triangles, two for each of its 256 cells.
    EXPECT_EQ(static_cast<int>(triangles.size()), 2 * n - 2 - pointsOnHull(points, hull));
    double sum = 0.0;
    int emptyChecks = 0;
    for (const TriangleIndices& t : triangles) {
      const Point3 &a = points[t.v[0]], &b = points[t.v[1]], &d = points[t.v[2]];
      // Checked first because the sign of incircle below is meaningful only for counter-clockwise
      // corners.
      ASSERT_GT(orient2d(a, b, d), 0) << "a flat or clockwise triangle";
      sum += area(points.front(), a, b, d);
      for (const Point3& p : points) {
        // Zero is allowed: the triangle's own corners and cocircular points, as in grid cells, lie
        // on the circle.
        ASSERT_LE(incircle(a, b, d, p), 0) << "a point inside a circumcircle";
        ++emptyChecks;
      }
    }
    EXPECT_EQ(emptyChecks, static_cast<int>(triangles.size()) * n);
    const double hullArea = polygonArea(hull);
    // With each triangle counter-clockwise, a gap would lower the sum and an overlap would raise
    // it.
    EXPECT_NEAR(sum, hullArea, kAreaShare * hullArea);
  }
}

TEST(DelaunayTest, FewAndDegeneratePointsGiveWhatTheyCan) {
  struct Case {
    const char* name;
    Points points;
    int triangles;
  };
  // Inputs without a triangle still report kDelaunayDone. The repeated point differs only in z, so
  // points are told apart by their plan position.
  const Case cases[] = {
      {"three points", {{0, 0, 0}, {10, 0, 0}, {3, 8, 0}}, 1},
      {"three points clockwise", {{0, 0, 0}, {3, 8, 0}, {10, 0, 0}}, 1},
      {"two points", {{0, 0, 0}, {10, 0, 0}}, 0},
      {"collinear points", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {7, 7, 0}}, 0},
      {"collinear points on one x", {{5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 9, 0}}, 0},
      {"a repeated point is left out", {{0, 0, 0}, {10, 0, 0}, {10, 0, 4}, {3, 8, 0}}, 1},
      {"four cocircular points", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Points points = sortedByX(c.points);
    int status = -1;
    const std::vector<TriangleIndices> triangles = triangulate(points, status);
    EXPECT_EQ(status, kDelaunayDone);
    EXPECT_EQ(static_cast<int>(triangles.size()), c.triangles);
    for (const TriangleIndices& t : triangles)
      EXPECT_GT(orient2d(points[t.v[0]], points[t.v[1]], points[t.v[2]]), 0);
  }
}

// In a regular grid either diagonal of a cell is a valid Delaunay edge, so this checks that ties
// are broken the same way, down to the order of triangles and corners.
TEST(DelaunayTest, TheSamePointsGiveTheSameTrianglesOnEveryRun) {
  const Points points = sortedByX(grid(9, 1.0, 0.0));
  int status = 0;
  const std::vector<TriangleIndices> first = triangulate(points, status);
  const std::vector<TriangleIndices> second = triangulate(points, status);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_TRUE(std::equal(first[i].v, first[i].v + 3, second[i].v));
}

TEST(ExactPredicatesTest, SignsHoldWhereDoublesRoundAway) {
  struct Case {
    const char* name;
    Point3 a, b, c, d;
    int orient;    // of a, b, c
    int inCircle;  // of d against a, b, c
  };
  const double big = 1e6;
  // Near 1e6 doubles are about 1.2e-10 apart, so tiny alone, about 9e-13, would vanish when added.
  // The cases use tiny * big, about 9e-7, which survives.
  const double tiny = std::ldexp(1.0, -40);
  const Case cases[] = {
      {"collinear at a million units", {big, big, 0}, {big + 1, big + 1, 0}, {big + 3, big + 3, 0}, {big, big + 1, 0}, 0, 0},
      {"a hair to the left of a far line", {big, big, 0}, {big + 1, big + 1, 0}, {big + 3 - tiny * big, big + 3, 0}, {big + 1, big, 0}, 1, -1},
      {"cocircular corners of a far square", {big, big, 0}, {big + 1, big, 0}, {big + 1, big + 1, 0}, {big, big + 1, 0}, 1, 0},
      {"just inside the far square's circle", {big, big, 0}, {big + 1, big, 0}, {big + 1, big + 1, 0}, {big, big + 1 - tiny * big, 0}, 1, 1},
      {"collinear, differences not exact", {0.1, 0.1, 0}, {-0.3, -0.3, 0}, {0.7, 0.7, 0}, {0, 1, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(orient2d(c.a, c.b, c.c), c.orient);
    // Collinear points have no circumcircle, so inCircle is not read for those cases.
    if (c.orient != 0) {
      EXPECT_EQ(incircle(c.a, c.b, c.c, c.d), c.inCircle);
    }
  }
}

}  // namespace
}  // namespace trlv::test
