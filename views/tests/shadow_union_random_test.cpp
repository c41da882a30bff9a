// The union steps against an independent computation: seeded random rectangles and turned
// squares of one plane, sampled on a fine grid, must be covered by the outlines exactly where
// the inputs cover them, and no two outlines may overlap unless their union rings a hole.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "views/tests/shadow_union_run.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {
namespace {

constexpr int kSeeds = 40;
constexpr int kPolygonsPerScene = 7;
constexpr double kSceneSize = 40.0;
// The sampling step, off the half-unit lattice of the corners so samples rarely sit on edges.
constexpr double kSampleStep = 0.37;
// The step of the hole search: fine enough for the slivers that a kept pair can ring.
constexpr double kHoleStep = 0.05;
// Samples this close to an edge are left out: the steps move vertices by the wide tolerance
// (0.1 here).
constexpr double kEdgeMargin = 0.25;

// Ray crossing parity in plan, an independent inside test.
bool contains(const Outline& polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point3& a = polygon[i];
    const Point3& b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

double distanceToEdges(const Outline& polygon, double x, double y) {
  double best = INFINITY;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const double dx = polygon[i].x - polygon[j].x, dy = polygon[i].y - polygon[j].y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - polygon[j].x) * dx + (y - polygon[j].y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    best = std::min(best, std::hypot(x - polygon[j].x - t * dx, y - polygon[j].y - t * dy));
  }
  return best;
}

std::vector<Outline> randomScene(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> corner(0, 2 * static_cast<int>(kSceneSize) - 20);
  std::uniform_int_distribution<int> side(2, 24);
  std::vector<Outline> scene;
  for (int k = 0; k < kPolygonsPerScene; ++k) {
    const double x = corner(random) / 2.0, y = corner(random) / 2.0;
    if (k % 3 == 2) {
      // A square turned by a whole number of degrees about its centre.
      const double r = side(random) / 2.0, turn = (random() % 90) * M_PI / 180.0;
      Outline square;
      for (int i = 0; i < 4; ++i)
        square.push_back({x + r * std::cos(turn + i * M_PI / 2), y + r * std::sin(turn + i * M_PI / 2), 0});
      scene.push_back(square);
    } else {
      const double w = side(random) / 2.0, h = side(random) / 2.0;
      scene.push_back({{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}});
    }
  }
  return scene;
}

bool nearAnyEdge(const std::vector<Outline>& polygons, double x, double y) {
  for (const Outline& p : polygons)
    if (distanceToEdges(p, x, y) < kEdgeMargin) return true;
  return false;
}

// Whether the union of a and b leaves an uncovered sample region cut off from the border of
// their common box: a ring around a hole.
bool unionRingsAHole(const Outline& a, const Outline& b) {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Outline* o : {&a, &b})
    for (const Point3& p : *o) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  const int nx = static_cast<int>((x1 - x0) / kHoleStep) + 3;
  const int ny = static_cast<int>((y1 - y0) / kHoleStep) + 3;
  std::vector<char> open(nx * ny), reached(nx * ny, 0);
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const double x = x0 + (i - 1) * kHoleStep, y = y0 + (j - 1) * kHoleStep;
      open[i * ny + j] = !contains(a, x, y) && !contains(b, x, y);
    }
  std::vector<int> stack;
  for (int i = 0; i < nx; ++i) stack.insert(stack.end(), {i * ny, i * ny + ny - 1});
  for (int j = 0; j < ny; ++j) stack.insert(stack.end(), {j, (nx - 1) * ny + j});
  while (!stack.empty()) {
    const int cell = stack.back();
    stack.pop_back();
    if (!open[cell] || reached[cell]) continue;
    reached[cell] = 1;
    const int i = cell / ny, j = cell % ny;
    if (i > 0) stack.push_back(cell - ny);
    if (i + 1 < nx) stack.push_back(cell + ny);
    if (j > 0) stack.push_back(cell - 1);
    if (j + 1 < ny) stack.push_back(cell + 1);
  }
  for (int cell = 0; cell < nx * ny; ++cell)
    if (open[cell] && !reached[cell]) return true;
  return false;
}

std::string describe(const Outline& outline) {
  std::string text;
  for (const Point3& p : outline) text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return text;
}

class ShadowUnionRandom : public ViewTest {};

TEST_F(ShadowUnionRandom, OutlinesCoverWhatTheInputsCoverWithoutOverlap) {
  int samplesCompared = 0;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<Outline> scene = randomScene(seed);
    ContourList result = runUnionSteps(sceneList(scene));
    std::vector<Outline> outlines;
    for (const ContourNode* c = result.get(); c != nullptr; c = c->next) {
      ASSERT_GE(countNodes(c->head), 3);
      outlines.push_back(outlineOf(c->head));
    }
    std::vector<std::vector<int>> overlaps(outlines.size(), std::vector<int>(outlines.size(), 0));
    for (double x = -1.0; x <= kSceneSize + 1.0; x += kSampleStep)
      for (double y = -1.0; y <= kSceneSize + 1.0; y += kSampleStep) {
        if (nearAnyEdge(scene, x, y) || nearAnyEdge(outlines, x, y)) continue;
        bool byInput = false;
        for (const Outline& p : scene) byInput = byInput || contains(p, x, y);
        std::vector<std::size_t> covering;
        for (std::size_t k = 0; k < outlines.size(); ++k)
          if (contains(outlines[k], x, y)) covering.push_back(k);
        ++samplesCompared;
        ASSERT_EQ(byInput, !covering.empty()) << "at " << x << "," << y;
        for (std::size_t i = 0; i + 1 < covering.size(); ++i)
          for (std::size_t j = i + 1; j < covering.size(); ++j) ++overlaps[covering[i]][covering[j]];
      }
    for (std::size_t i = 0; i < outlines.size(); ++i)
      for (std::size_t j = i + 1; j < outlines.size(); ++j)
        if (overlaps[i][j] > 0) {
          EXPECT_TRUE(unionRingsAHole(outlines[i], outlines[j]))
              << "outlines " << describe(outlines[i]) << " and " << describe(outlines[j])
              << " overlap at " << overlaps[i][j] << " samples";
        }
  }
  EXPECT_GT(samplesCompared, kSeeds * 1000) << "the check saw data";
}

}  // namespace
}  // namespace trlv::test
