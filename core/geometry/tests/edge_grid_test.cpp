// The edge grid against a look at every pair of segments: the pairs it gives are exactly the
// pairs whose boxes meet, each once, and it declines the layouts it does not fit.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/edge_grid.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

namespace {

using Segments = std::vector<Segment>;
using Pairs = std::set<std::pair<int, int>>;

// The edges of a closed wavy outline of n vertices around the origin.
Segments wavyEdges(std::mt19937& rng, int n) {
  const std::vector<Point3> p = geotest::wavyOutline(rng, 50.0, n, 0.0, 0.0);
  Segments s;
  for (int i = 0; i < n; ++i) s.push_back({p[i], p[(i + 1) % n]});
  return s;
}

// The outline with a few of its edges swapped for long chords across it.
Segments withLongChords(std::mt19937& rng, int n, int chords) {
  Segments s = wavyEdges(rng, n);
  for (int k = 0; k < chords; ++k) s[k * (n / chords)].b = s[(k * (n / chords) + n / 2) % n].a;
  return s;
}

// The outline with most of its edges crowded into one spot.
Segments crowded(std::mt19937& rng, int n) {
  Segments s = wavyEdges(rng, n);
  std::uniform_real_distribution<double> spot(0.0, 1e-3);
  for (int i = 0; i < n; i += 4) s[i] = {{spot(rng), spot(rng), 0.0}, {spot(rng), spot(rng), 0.0}};
  return s;
}

struct Layout {
  std::string name;
  Segments segments;
  bool fits;  // whether the grid takes the layout on
};

std::vector<Layout> layouts() {
  std::mt19937 rng(7);
  Point3 o{1.0, 1.0, 0.0};
  return {
      {"even outline", wavyEdges(rng, 2000), true},
      {"a few long chords, paired past the cells", withLongChords(rng, 2000, 8), true},
      // Many long segments would each be paired with every other segment.
      {"many long chords", withLongChords(rng, 2000, 40), false},
      {"a crowded cell", crowded(rng, 2000), false},
      {"segments of no length", Segments(10, Segment{o, o}), false},
      {"no segments", {}, false},
  };
}

}  // namespace

TEST(EdgeGrid, DeclinesTheLayoutsItDoesNotFit) {
  for (const Layout& layout : layouts()) {
    SCOPED_TRACE(layout.name);
    EXPECT_EQ(EdgeGrid(layout.segments).fits(), layout.fits);
  }
}

TEST(EdgeGrid, PairsOfMeetingBoxesAreEachGivenOnce) {
  for (const Layout& layout : layouts()) {
    EdgeGrid grid(layout.segments);
    if (!layout.fits) continue;
    SCOPED_TRACE(layout.name);
    const Segments& s = layout.segments;
    std::multiset<std::pair<int, int>> given;
    EXPECT_FALSE(grid.anyPairMeeting([&](int a, int b) {
      given.insert({a, b});
      return false;
    }));
    Pairs expected;
    for (int a = 0; a < static_cast<int>(s.size()); ++a)
      for (int b = a + 1; b < static_cast<int>(s.size()); ++b)
        if (boxOf(s[a]).meets(boxOf(s[b]))) expected.insert({a, b});
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Pairs(given.begin(), given.end()), expected);
    EXPECT_EQ(given.size(), expected.size()) << "each pair once";
  }
}

}  // namespace trlv
