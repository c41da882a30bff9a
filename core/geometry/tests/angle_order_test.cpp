// The angle comparisons of the ear test give angleBetween's answers for every triple of
// directions, the nearly collinear ones (decided from the angles themselves) included.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry/angle_order.h"
#include "core/geometry/angles.h"

namespace trlv {

namespace {

// Points around p: the axes and diagonals, and directions a hair off them and off each other
// on both sides of the threshold at which the cross products are trusted; a point at p; very
// long and very short directions.
std::vector<Point3> pointsAround(const Point3& p) {
  std::vector<Point3> points{p};
  const double base[] = {0.0, 0.25, 0.5, 1.0, 1.5, 1.75};  // in multiples of pi
  const double offsets[] = {0.0, 1e-15, -1e-15, 3e-10, -3e-10, 2e-9, -2e-9, 1e-6};
  for (double b : base)
    for (double o : offsets) {
      double a = b * piValue + o;
      points.push_back({p.x + 3.0 * std::cos(a), p.y + 3.0 * std::sin(a), 0.0});
    }
  points.push_back({p.x + 1e200, p.y + 1e200, 0.0});
  points.push_back({p.x - 1e200, p.y + 1e199, 0.0});
  points.push_back({p.x + 1e-300, p.y, 0.0});
  points.push_back({p.x, p.y - 1e-300, 0.0});
  return points;
}

}  // namespace

TEST(AngleOrder, EveryTripleOfDirectionsComparesAsTheAnglesDo) {
  const Point3 p{1.0, 2.0, 0.0};
  const std::vector<Point3> points = pointsAround(p);
  int differences = 0;
  for (const Point3& q : points)
    for (const Point3& a : points) {
      differences += turnsBelowHalf(p, q, a) != (angleBetween(p, q, p, a) < piValue);
      for (const Point3& b : points) {
        differences += sweepsBefore(p, q, a, b) !=
                       (angleBetween(p, q, p, a) < angleBetween(p, q, p, b));
        differences += sweepsShorterTo(p, a, b, q) !=
                       (angleBetween(p, a, p, q) < angleBetween(p, b, p, q));
      }
    }
  EXPECT_EQ(differences, 0);
}

}  // namespace trlv
