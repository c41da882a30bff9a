// The ear scan's edge search against a look at every edge: through runs of cuts at one vertex
// (the fans the ear clipping makes, whose diagonals grow long) and cuts elsewhere, each search
// finds a blocking edge exactly when an edge touching none of the ear's three vertices meets
// its diagonal, and the edge it gives is one such.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/geometry/ear_scan.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

namespace {

class EarScanSearch : public GeometryTest {};

// Whether the edge starting at p touches none of u, t, w and meets the diagonal u-w.
bool blocks(const EarScan& scan, int p, int u, int t, int w) {
  const int q = scan.next(p);
  if (p == u || p == t || p == w || q == u || q == t || q == w) return false;
  return edgeMeetsDiagonal(scan.node(p)->point, scan.node(q)->point, scan.node(u)->point,
                           scan.node(w)->point);
}

bool anyBlocks(const EarScan& scan, int u, int t, int w) {
  for (int p = scan.next(u); p != u; p = scan.next(p))
    if (blocks(scan, p, u, t, w)) return true;
  return blocks(scan, u, u, t, w);
}

// Cuts at the vertex the scan would look at first most of the time, now and then at another
// (seeded), whether or not the cut is an ear: the search must answer for whatever edges are
// left.
void checkThroughCuts(const std::vector<Point3>& outline, unsigned seed) {
  PointList polygon = polygonOf(outline);
  EarScan scan(polygon.release());
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> elsewhere(0, 9);
  int u = 0;
  for (int left = static_cast<int>(outline.size()); left > 3; --left) {
    if (elsewhere(rng) == 0)
      for (int k = elsewhere(rng); k > 0; --k) u = scan.next(u);
    const int t = scan.next(u), w = scan.next(t);
    const int blocker = scan.blockingEdge(u, t, w);
    ASSERT_EQ(blocker >= 0, anyBlocks(scan, u, t, w)) << "vertices left " << left;
    if (blocker >= 0) {
      EXPECT_TRUE(blocks(scan, blocker, u, t, w)) << "vertices left " << left;
    }
    scan.cutAfter(u);
  }
}

}  // namespace

TEST_F(EarScanSearch, FindsABlockerExactlyWhenAnEdgeMeetsTheDiagonal) {
  std::mt19937 rng(17);
  struct Case {
    std::string name;
    std::vector<Point3> outline;
  };
  const std::vector<Case> cases = {
      {"wavy", wavyOutline(rng, 50.0, 300, 0.0, 0.0)},
      {"on a grid", wavyOutline(rng, 50.0, 300, 0.5, 0.0)},
      {"crowded", wavyOutline(rng, 50.0, 300, 0.0, 0.3)},
      {"small", wavyOutline(rng, 50.0, 12, 0.0, 0.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (unsigned seed : {1u, 2u, 3u}) checkThroughCuts(c.outline, seed);
  }
}

}  // namespace trlv
