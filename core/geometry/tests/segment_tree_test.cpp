// The segment tree against a look at every segment, through a run of removals and
// replacements: a box search gives exactly the segments still in whose boxes meet the box, a
// search near a segment gives every segment still in within reach of it, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/geometry/polygon_crossings.h"
#include "core/geometry/segment_tree.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

namespace {

using Segments = std::vector<Segment>;
using Ids = std::multiset<int>;

constexpr double kReach = 0.01;

// Whether the segments lie within the reach of each other in plan.
bool withinReach(const Segment& s, const Segment& t) {
  auto side = [](const Point3& a, const Point3& b, const Point3& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  bool cross = side(s.a, s.b, t.a) * side(s.a, s.b, t.b) < 0.0 &&
               side(t.a, t.b, s.a) * side(t.a, t.b, s.b) < 0.0;
  double apart = std::min({planDistanceToSegment(s.a, t.a, t.b), planDistanceToSegment(s.b, t.a, t.b),
                           planDistanceToSegment(t.a, s.a, s.b), planDistanceToSegment(t.b, s.a, s.b)});
  return cross || apart <= kReach;
}

Segments wavyEdges(std::mt19937& rng, int n, double offset) {
  std::vector<Point3> p = geotest::wavyOutline(rng, 50.0, n, 0.0, 0.0);
  Segments s;
  for (int i = 0; i < n; ++i) {
    Point3 a = p[i], b = p[(i + 1) % n];
    a.x += offset;
    a.y -= offset;
    b.x += offset;
    b.y -= offset;
    s.push_back({a, b});
  }
  return s;
}

// Segments of every length in every direction, some of no length, some touching exactly.
Segments scattered(std::mt19937& rng, int n) {
  std::uniform_real_distribution<double> at(-20.0, 20.0), length(0.0, 1.0);
  Segments s;
  for (int i = 0; i < n; ++i) {
    Point3 a{at(rng), at(rng), 0.0};
    double l = i % 7 == 0 ? 0.0 : std::pow(length(rng), 4.0) * 30.0;
    double turn = at(rng);
    s.push_back({a, {a.x + l * std::cos(turn), a.y + l * std::sin(turn), 0.0}});
    if (i % 11 == 0 && i > 0) s.back().a = s[i - 1].b;
  }
  return s;
}

// Segments of the scattered kind with a few ends far beyond the range of single precision.
Segments beyondSinglePrecision(std::mt19937& rng, int n) {
  Segments s = scattered(rng, n);
  for (int i = 0; i < n; i += 9) s[i].b = {i % 2 == 0 ? 1e39 : -1e39, s[i].a.y, 0.0};
  return s;
}

struct Layout {
  std::string name;
  Segments segments;
};

std::vector<Layout> layouts() {
  std::mt19937 rng(11);
  Point3 o{3.0, -2.0, 0.0};
  return {
      {"outline", wavyEdges(rng, 600, 0.0)},
      {"outline far from the origin", wavyEdges(rng, 600, 5.0e6)},
      {"scattered", scattered(rng, 700)},
      {"ends beyond single precision", beyondSinglePrecision(rng, 300)},
      {"all at one point", Segments(40, Segment{o, o})},
      {"five", scattered(rng, 5)},
      {"one", scattered(rng, 1)},
      {"none", {}},
  };
}

// Removes and replaces segments at random, as the ear cutting and the hole bridging do,
// checking both searches against every segment still in after each step.
void checkThroughChanges(const Layout& layout, unsigned seed) {
  Segments s = layout.segments;
  const int n = static_cast<int>(s.size());
  SegmentTree tree(s, kReach);
  std::vector<char> in(n, 1);
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pick(0, std::max(n - 1, 0));
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    if (n > 0 && step % 3 == 1) {
      int id = pick(rng);
      in[id] = 0;
      tree.erase(id);
    } else if (n > 0 && step % 3 == 2) {
      int id = pick(rng), other = pick(rng);
      s[id] = {s[id].a, s[other].b};  // a chord across, as a cut ear leaves
      tree.replace(id, s[id].a, s[id].b);
    }
    const Segment query = n > 0 ? Segment{s[pick(rng)].a, s[pick(rng)].b} : Segment{};
    Ids near, inBox;
    EXPECT_FALSE(tree.anyNear(query.a, query.b, [&](int id) {
      near.insert(id);
      return false;
    }));
    PlanBox box = boxOf(query);
    tree.eachInBox(box, [&](int id) { inBox.insert(id); });
    Ids expectedNear, expectedInBox;
    for (int id = 0; id < n; ++id) {
      if (in[id] == 0) continue;
      if (withinReach(s[id], query)) expectedNear.insert(id);
      if (boxOf(s[id]).meets(box)) expectedInBox.insert(id);
    }
    EXPECT_EQ(inBox, expectedInBox);
    EXPECT_TRUE(std::includes(near.begin(), near.end(), expectedNear.begin(), expectedNear.end()));
    EXPECT_EQ(std::set<int>(near.begin(), near.end()).size(), near.size()) << "each once";
    for (int id : near) EXPECT_EQ(in[id], 1) << id << " was taken out";
  }
}

}  // namespace

TEST(SegmentTree, SearchesFindWhatALookAtEverySegmentFinds) {
  for (const Layout& layout : layouts()) {
    SCOPED_TRACE(layout.name);
    for (unsigned seed : {1u, 2u, 3u}) checkThroughChanges(layout, seed);
  }
}

TEST(SegmentTree, ASearchStopsWhenTheVisitorSaysSo) {
  std::mt19937 rng(5);
  Segments s = wavyEdges(rng, 200, 0.0);
  SegmentTree tree(s, kReach);
  int visits = 0;
  EXPECT_TRUE(tree.anyNear(s[0].a, s[100].a, [&](int) { return ++visits == 2; }));
  EXPECT_EQ(visits, 2);
}

}  // namespace trlv
