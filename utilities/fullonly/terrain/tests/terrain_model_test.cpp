// The terrain model from its input lists: the faces tile the outer contour minus its holes
// with every kept point a corner, contour, hole and break edges are mesh edges, points outside
// are left out, and a thickness adds one side face per contour edge and a bottom below the
// lowest point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "core/geometry/contour_list.h"
#include "utilities/fullonly/terrain/exact_predicates.h"
#include "utilities/fullonly/terrain/terrain_model.h"

namespace trlv::test {
namespace {

constexpr double kTolerance = 0.001;  // the drawing tolerance of a drawing in metres
// Areas of faces built from coordinates below 1e4 agree with the region's far below this.
constexpr double kAreaTol = 1e-6;

double planArea(const Point3& a, const Point3& b, const Point3& c) {
  return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

double polygonArea(const std::vector<Point3>& points, const std::vector<int>& contour) {
  double sum = 0.0;
  for (std::size_t i = 1; i + 1 < contour.size(); ++i)
    sum += planArea(points[contour[0]], points[contour[i]], points[contour[i + 1]]);
  return std::fabs(sum);
}

using Key = std::pair<double, double>;
Key keyOf(const Point3& p) { return {p.x, p.y}; }

// The undirected edges of the faces, each with how many faces hold it.
std::map<std::pair<Key, Key>, int> faceEdges(const TerrainModel& model) {
  std::map<std::pair<Key, Key>, int> edges;
  for (const TerrainFace& f : model.faces)
    for (int i = 0; i < 3; ++i) {
      Key a = keyOf(f[i]), b = keyOf(f[(i + 1) % 3]);
      if (b < a) std::swap(a, b);
      ++edges[{a, b}];
    }
  return edges;
}

// A point inside a face edge would be a T junction: a crack in the surface.
bool insideEdge(const Point3& p, const Point3& a, const Point3& b) {
  if (keyOf(p) == keyOf(a) || keyOf(p) == keyOf(b)) return false;
  return orient2d(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

bool hasEdge(const TerrainModel& model, const Point3& p, const Point3& q) {
  const auto edges = faceEdges(model);
  Key a = keyOf(p), b = keyOf(q);
  if (b < a) std::swap(a, b);
  return edges.count({a, b}) != 0;
}

// A 1000 x 1000 square on an 11 x 11 grid of points 100 apart with scattered points between,
// a square hole from (300, 300) to (500, 500) on grid points, and a break line from (600, 0)
// across the grid cells to (1000, 700).
struct Survey {
  TerrainInput input;
  std::vector<int> outsideHole;  // the points that must be corners
  double area = 0.0;
};

int gridIndex(int i, int j) { return i * 11 + j; }

Survey survey(unsigned seed) {
  Survey s;
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j) s.input.points.push_back({i * 100.0, j * 100.0, 10.0 + i + 0.5 * j});
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coordinate(5.0, 995.0);
  while (s.input.points.size() < 121 + 80) {
    const Point3 p{coordinate(random), coordinate(random), 20.0};
    const bool inHole = p.x > 295 && p.x < 505 && p.y > 295 && p.y < 505;
    const bool nearGridLine = std::fabs(std::remainder(p.x, 100.0)) < 5 || std::fabs(std::remainder(p.y, 100.0)) < 5;
    if (!inHole && !nearGridLine) s.input.points.push_back(p);
  }
  s.input.points.push_back({1500.0, 500.0, 0.0});  // outside: left out
  auto& contours = s.input.contours;
  contours.push_back({});
  for (int i = 0; i < 10; ++i) contours[0].push_back(gridIndex(i, 0));
  for (int j = 0; j < 10; ++j) contours[0].push_back(gridIndex(10, j));
  for (int i = 10; i > 0; --i) contours[0].push_back(gridIndex(i, 10));
  for (int j = 10; j > 0; --j) contours[0].push_back(gridIndex(0, j));
  contours.push_back({gridIndex(3, 3), gridIndex(4, 3), gridIndex(5, 3), gridIndex(5, 4), gridIndex(5, 5),
                      gridIndex(4, 5), gridIndex(3, 5), gridIndex(3, 4)});
  s.input.breaks.push_back({gridIndex(6, 0), gridIndex(10, 7)});
  for (int i = 0; i < 121 + 80; ++i) {
    if (i < 121 && (i / 11 == 4 && i % 11 == 4)) continue;  // the grid point inside the hole
    s.outsideHole.push_back(i);
  }
  s.area = 1000.0 * 1000.0 - 200.0 * 200.0;
  return s;
}

TEST(TerrainModelTest, FacesTileTheContourMinusTheHoleAndFollowEveryEdge) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Survey s = survey(seed);
    TerrainModel model;
    ASSERT_EQ(buildTerrainModel(s.input, 0.0, kTolerance, model), TerrainStatus::Done);
    double area = 0.0;
    for (const TerrainFace& f : model.faces) {
      ASSERT_NE(orient2d(f[0], f[1], f[2]), 0) << "a flat face";
      area += std::fabs(planArea(f[0], f[1], f[2]));
    }
    // Faces inside the region only (the midpoint rule) summing to its area: no gap, no overlap.
    EXPECT_NEAR(area, s.area, kAreaTol * s.area);
    for (const auto& [edge, faces] : faceEdges(model)) EXPECT_LE(faces, 2);
    int cracks = 0;
    for (const TerrainFace& f : model.faces)
      for (int k = 0; k < 3; ++k)
        for (const Point3& p : s.input.points) cracks += insideEdge(p, f[k], f[(k + 1) % 3]) ? 1 : 0;
    EXPECT_EQ(cracks, 0);
    std::set<Key> corners;
    for (const TerrainFace& f : model.faces)
      for (const Point3& p : f) corners.insert(keyOf(p));
    for (int i : s.outsideHole) EXPECT_TRUE(corners.count(keyOf(s.input.points[i]))) << "point " << i;
    EXPECT_FALSE(corners.count(keyOf(s.input.points.back()))) << "the point outside the contour";
    const auto& pts = s.input.points;
    EXPECT_TRUE(hasEdge(model, pts[gridIndex(6, 0)], pts[gridIndex(10, 7)])) << "the break line";
    for (const std::vector<int>& contour : s.input.contours)
      for (std::size_t k = 0; k < contour.size(); ++k)
        EXPECT_TRUE(hasEdge(model, pts[contour[k]], pts[contour[(k + 1) % contour.size()]])) << "contour edge " << k << " of " << contour.size();
    EXPECT_TRUE(model.sides.empty());
    EXPECT_FALSE(model.bottom);
  }
}

TEST(TerrainModelTest, AConcaveContourIsFollowedAndAThicknessAddsTheSkirt) {
  // An L of six corners with a point in each arm; elevations 5 to 60.
  TerrainInput input;
  input.points = {{0, 0, 10}, {200, 0, 20}, {200, 100, 30}, {100, 100, 40}, {100, 200, 50}, {0, 200, 60},
                  {50, 50, 5}, {150, 50, 8}, {50, 150, 9}};
  input.contours = {{0, 1, 2, 3, 4, 5}};
  struct Case {
    const char* name;
    double thickness;
    std::size_t sides;
    double bottomZ;
  };
  const Case cases[] = {{"no thickness", 0.0, 0, 0.0}, {"300 thick", 300.0, 6, 5.0 - 300.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TerrainModel model;
    ASSERT_EQ(buildTerrainModel(input, c.thickness, kTolerance, model), TerrainStatus::Done);
    double area = 0.0;
    for (const TerrainFace& f : model.faces) area += std::fabs(planArea(f[0], f[1], f[2]));
    EXPECT_NEAR(area, polygonArea(input.points, input.contours[0]) , kAreaTol);
    EXPECT_NEAR(area, 30000.0, kAreaTol);
    ASSERT_EQ(model.sides.size(), c.sides);
    for (std::size_t k = 0; k < model.sides.size(); ++k) {
      const auto& side = model.sides[k];
      const Point3& v = input.points[input.contours[0][k]];
      const Point3& w = input.points[input.contours[0][(k + 1) % 6]];
      EXPECT_EQ(side[0].z, c.bottomZ);
      EXPECT_EQ(side[1].z, c.bottomZ);
      EXPECT_EQ(side[2].z, w.z);
      EXPECT_EQ(side[3].z, v.z);
      EXPECT_EQ(side[0].x, v.x);
      EXPECT_EQ(side[1].x, w.x);
    }
    int bottomFaces = 0;
    for (ContourNode* t = model.bottom.get(); t != nullptr; t = t->next, ++bottomFaces)
      for (PointNode* p = t->head; p != nullptr; p = p->next) EXPECT_EQ(p->point.z, c.bottomZ);
    EXPECT_EQ(bottomFaces, c.thickness > 0.0 ? 4 : 0);
  }
}

TEST(TerrainModelTest, CrossingBreakLinesKeepTheFirstAndMakeNoOverlap) {
  TerrainInput input;
  input.points = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {10, 50, 1}, {90, 50, 1}, {50, 10, 2}, {50, 90, 2}};
  input.contours = {{0, 1, 2, 3}};
  input.breaks = {{4, 5}, {6, 7}};
  TerrainModel model;
  ASSERT_EQ(buildTerrainModel(input, 0.0, kTolerance, model), TerrainStatus::Done);
  double area = 0.0;
  for (const TerrainFace& f : model.faces) area += std::fabs(planArea(f[0], f[1], f[2]));
  EXPECT_NEAR(area, 10000.0, kAreaTol);
  EXPECT_TRUE(hasEdge(model, input.points[4], input.points[5]));
}

}  // namespace
}  // namespace trlv::test
