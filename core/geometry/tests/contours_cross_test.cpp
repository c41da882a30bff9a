// The crossing check of contour lists against a look at every pair of edges: on seeded
// outlines and holes, crossed or not, whose edges the check pairs through its grid or, where
// the grid does not fit, through the segment tree, both say the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/geometry/plan_orientation.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

namespace {

using Contour = std::vector<Point3>;

bool opposite(Side s, Side t) {
  return (s == Side::Left && t == Side::Right) || (s == Side::Right && t == Side::Left);
}

// Two edges cross properly, and no end of one lies within drawingTolerance of the other.
bool edgesCross(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2) {
  if (!opposite(planSide(a1, a2, b1), planSide(a1, a2, b2)) ||
      !opposite(planSide(b1, b2, a1), planSide(b1, b2, a2)))
    return false;
  return planDistanceToSegment(a1, b1, b2) > drawingTolerance &&
         planDistanceToSegment(a2, b1, b2) > drawingTolerance &&
         planDistanceToSegment(b1, a1, a2) > drawingTolerance &&
         planDistanceToSegment(b2, a1, a2) > drawingTolerance;
}

bool anyPairCrosses(const std::vector<Contour>& contours) {
  std::vector<std::pair<Point3, Point3>> edges;
  for (const Contour& c : contours)
    for (std::size_t i = 0; i < c.size(); ++i) edges.emplace_back(c[i], c[(i + 1) % c.size()]);
  for (std::size_t i = 0; i < edges.size(); ++i)
    for (std::size_t j = i + 1; j < edges.size(); ++j)
      if (edgesCross(edges[i].first, edges[i].second, edges[j].first, edges[j].second))
        return true;
  return false;
}

// The outline with a few pairs of its vertices swapped: near ones make small loops, far ones
// long edges across it.
Contour swapped(Contour c, std::mt19937& rng, int swaps, int apart) {
  std::uniform_int_distribution<int> at(0, static_cast<int>(c.size()) - 1);
  for (int k = 0; k < swaps; ++k) {
    int i = at(rng);
    std::swap(c[i], c[(i + apart) % c.size()]);
  }
  return c;
}

// A hole of the outline's shape, shrunk about the centre by the factor and moved along x.
Contour shrunkHole(const Contour& c, double factor, double dx) {
  Contour hole;
  for (auto p = c.rbegin(); p != c.rend(); ++p)
    hole.push_back({p->x * factor + dx, p->y * factor, 0});
  return hole;
}

struct Case {
  const char* name;
  std::vector<Contour> (*make)(std::mt19937&);
};

const Case kCases[] = {
    {"wavy outline", [](std::mt19937& rng) {
       return std::vector<Contour>{wavyOutline(rng, 40, 400, 0, 0)};
     }},
    {"wavy outline, two near vertices swapped", [](std::mt19937& rng) {
       return std::vector<Contour>{swapped(wavyOutline(rng, 40, 400, 0, 0), rng, 1, 2)};
     }},
    {"wavy outline, vertices swapped across", [](std::mt19937& rng) {
       return std::vector<Contour>{swapped(wavyOutline(rng, 40, 400, 0, 0), rng, 3, 150)};
     }},
    // Twenty edges spanning many cells each: the grid does not fit.
    {"wavy outline, many vertices swapped across", [](std::mt19937& rng) {
       return std::vector<Contour>{swapped(wavyOutline(rng, 40, 400, 0, 0), rng, 20, 150)};
     }},
    // Most edges in a few cells: the grid does not fit.
    {"wavy outline crowded into an arc, two near vertices swapped", [](std::mt19937& rng) {
       return std::vector<Contour>{swapped(wavyOutline(rng, 40, 400, 0, 0.02), rng, 1, 2)};
     }},
    {"wavy outline on a grid: collinear runs, duplicates, touching", [](std::mt19937& rng) {
       return std::vector<Contour>{wavyOutline(rng, 40, 400, 0.5, 0)};
     }},
    {"wavy outline around a hole of its shape", [](std::mt19937& rng) {
       Contour outline = wavyOutline(rng, 40, 400, 0, 0);
       return std::vector<Contour>{outline, shrunkHole(outline, 0.9, 0.0)};
     }},
    {"wavy outline around a hole of its shape moved across it", [](std::mt19937& rng) {
       Contour outline = wavyOutline(rng, 40, 400, 0, 0);
       return std::vector<Contour>{outline, shrunkHole(outline, 0.9, 8.0)};
     }},
};

class ContoursCross : public GeometryTest {};

}  // namespace

TEST_F(ContoursCross, SaysWhatEveryPairOfEdgesSays) {
  int crossed = 0, clear = 0;
  for (const Case& c : kCases)
    for (int seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      std::mt19937 rng(seed);
      const std::vector<Contour> contours = c.make(rng);
      const bool expected = anyPairCrosses(contours);
      EXPECT_EQ(contoursCross(contourListOf(contours).get()), expected);
      (expected ? crossed : clear) += 1;
    }
  EXPECT_GT(crossed, 8) << "the table must hold crossed contours";
  EXPECT_GT(clear, 8) << "and clear ones";
}

}  // namespace trlv
