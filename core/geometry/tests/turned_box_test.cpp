// The turned box of a set of points bounds the distance to every one of them from below,
// whatever the set's shape and size, and hugs points along a slanted line or an arc.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/geometry/points.h"
#include "core/geometry/turned_box.h"

namespace trlv {

namespace {

struct PointSet {
  std::string name;
  std::vector<Point3> points;
};

std::vector<Point3> arc(double radius, double from, double to, int count, double scale) {
  std::vector<Point3> points;
  for (int i = 0; i < count; ++i) {
    double a = from + (to - from) * i / std::max(1, count - 1);
    points.push_back({scale * (3.0 + radius * std::cos(a)), scale * (-2.0 + radius * std::sin(a)),
                      0.0});
  }
  return points;
}

TurnedBox boxOf(const std::vector<Point3>& points) {
  std::vector<int> ids(points.size());
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i);
  return TurnedBox::around(points, ids.data(), static_cast<int>(ids.size()));
}

}  // namespace

TEST(TurnedBox, NeverFartherThanAPointInside) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<Point3> cloud;
  for (int i = 0; i < 50; ++i) cloud.push_back({unit(rng), 4.0 * unit(rng), unit(rng)});
  const PointSet sets[] = {
      {"one point", {{2.0, 3.0, 0.0}}},
      {"coincident points", {{2.0, 3.0, 0.0}, {2.0, 3.0, 0.0}, {2.0, 3.0, 5.0}}},
      {"slanted line", arc(1e9, 0.7, 0.7 + 1e-9, 9, 1.0)},
      {"arc of a hole", arc(50.0, 0.3, 0.31, 8, 1.0)},
      {"half circle", arc(1.0, 0.0, 3.14, 40, 1.0)},
      {"arc far from the origin", arc(0.5, 1.0, 1.2, 8, 1e7)},
      {"tiny arc", arc(0.5, 1.0, 1.2, 8, 1e-9)},
      {"cloud with heights", cloud},
  };
  for (const PointSet& set : sets) {
    SCOPED_TRACE(set.name);
    const TurnedBox box = boxOf(set.points);
    // Queries around and inside the set, and the set's own points.
    std::vector<Point3> queries = set.points;
    const Point3& first = set.points.front();
    for (int i = 0; i < 200; ++i) {
      double reach = std::pow(10.0, 3.0 * unit(rng)) * (std::fabs(first.x) + 1.0);
      queries.push_back({first.x + reach * unit(rng), first.y + reach * unit(rng), 0.0});
    }
    int above = 0;
    for (const Point3& q : queries)
      for (const Point3& p : set.points) above += box.distanceBelow(q) > distance3d(q, p);
    EXPECT_EQ(above, 0);
  }
}

TEST(TurnedBox, HugsPointsAlongASlantedLineOrAnArc) {
  struct Case {
    std::string name;
    std::vector<Point3> points;
    Point3 query;
    double nearest;  // the plan distance from the query to the points' curve
  };
  const double diagonal = std::sqrt(0.5);
  const Case cases[] = {
      {"line at 45 degrees, seen square from its middle",
       {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}},
       {2.0 - diagonal, 2.0 + diagonal, 0.0}, 1.0},
      {"arc of radius 50 seen from radius 100", arc(50.0, 0.75, 0.8, 8, 1.0),
       {3.0 + 100.0 * std::cos(0.775), -2.0 + 100.0 * std::sin(0.775), 0.0}, 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A box along the axes would come within a fraction of the curve's length.
    EXPECT_GT(boxOf(c.points).distanceBelow(c.query), 0.99 * c.nearest);
  }
}

TEST(TurnedBox, CoordinatesBeyondTheRealsGiveNoBound) {
  const std::vector<Point3> points{{0, 0, 0}, {1, 1, 0}};
  const TurnedBox box = boxOf(points);
  EXPECT_EQ(box.distanceBelow({INFINITY, 0.0, 0.0}), 0.0);
  EXPECT_EQ(box.distanceBelow({NAN, 0.0, 0.0}), 0.0);
}

}  // namespace trlv
