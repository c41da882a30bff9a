// Seeded random sets of shadow polygons for the union tests: turned squares, convex polygons,
// stars and clusters of small ones, scattered over a square of the scene size, all turned
// counter-clockwise, all clockwise or each either way.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/geometry/tests/geometry_support.h"
#include "views/tests/shadow_union_run.h"

namespace trlv::test {

// Builds repeatable polygon sets from a seed: make() draws shapes until it has enough, then gives
// each ring its turning sense. Every shape goes through around(), which places corners by angle
// and radius about a centre. All draws come from one generator, so adding, removing or reordering
// a draw changes the set that a seed stands for, including the seeds listed in the GEOS union
// test. Only centres are kept within the scene size; shapes may stick out beyond it.
constexpr double kRandomSceneSize = 80.0;

// The GEOS union test casts seed % 3 to this type, so the values have to stay 0 to 2.
enum class Turning { CounterClockwise, Clockwise, Mixed };

inline Outline turnedAs(Outline ring, bool counterClockwise) {
  if ((geotest::signedArea(ring) > 0.0) != counterClockwise) std::reverse(ring.begin(), ring.end());
  return ring;
}

// Points about the centre at the angles, each at its radius.
inline Outline around(const Point3& centre, const std::vector<double>& angles,
               const std::vector<double>& radii) {
  Outline ring;
  // The angles set the number of corners, so radii needs at least as many entries.
  for (std::size_t i = 0; i < angles.size(); ++i)
    ring.push_back({centre.x + radii[i] * std::cos(angles[i]),
                    centre.y + radii[i] * std::sin(angles[i]), 0.0});
  return ring;
}

class RandomSet {
 public:
  explicit RandomSet(unsigned seed) : m_random(seed) {}

  // A second call on the same object carries on the random sequence and gives a different set.
  std::vector<Outline> make(Turning turning) {
    std::vector<Outline> set;
    // From 2 to 12, as a minimum: a cluster adds up to 4 polygons at once, so a set can reach 15.
    const int count = 2 + static_cast<int>(m_random() % 11);
    while (static_cast<int>(set.size()) < count) {
      // Braces fix the order of the two draws, x before y; as plain function arguments their order
      // would be open.
      const Point3 centre{uniform(0, kRandomSceneSize), uniform(0, kRandomSceneSize), 0.0};
      switch (m_random() % 4) {
        case 0: set.push_back(square(centre, uniform(5, 25))); break;
        case 1: set.push_back(convex(centre, uniform(5, 25))); break;
        case 2: set.push_back(star(centre, uniform(6, 25))); break;
        default:
          for (int k = 0, n = 2 + static_cast<int>(m_random() % 3); k < n; ++k) {
            const Point3 near{centre.x + uniform(-8, 8), centre.y + uniform(-8, 8), 0.0};
            set.push_back(k % 2 == 0 ? square(near, uniform(3, 9)) : convex(near, uniform(3, 9)));
          }
      }
    }
    // Turning comes after all shapes are drawn, so one seed gives the same shapes under each
    // Turning value.
    for (Outline& ring : set) {
      const bool ccw = turning == Turning::CounterClockwise ||
                       (turning == Turning::Mixed && m_random() % 2 == 0);
      ring = turnedAs(ring, ccw);
    }
    return set;
  }

 private:
  double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(m_random);
  }
  Outline square(const Point3& centre, double radius) {
    const double turn = uniform(0, M_PI);
    return around(centre, {turn, turn + M_PI / 2, turn + M_PI, turn + 3 * M_PI / 2},
                  std::vector<double>(4, radius));
  }
  Outline convex(const Point3& centre, double radius) {
    std::vector<double> angles(3 + m_random() % 7);
    for (double& a : angles) a = uniform(0, 2 * M_PI);
    // Corners taken in angle order on one circle form a convex ring; unsorted, its edges could
    // cross.
    std::sort(angles.begin(), angles.end());
    return around(centre, angles, std::vector<double>(angles.size(), radius));
  }
  Outline star(const Point3& centre, double radius) {
    const int points = 5 + static_cast<int>(m_random() % 5);
    const double turn = uniform(0, M_PI), inner = uniform(0.35, 0.7);
    std::vector<double> angles, radii;
    // Outer and inner corners alternate, pi / points apart: 5 points give 10 corners at steps of
    // 36 degrees, closing the full turn.
    for (int i = 0; i < 2 * points; ++i) {
      angles.push_back(turn + i * M_PI / points);
      radii.push_back(i % 2 == 0 ? radius : radius * inner);
    }
    return around(centre, angles, radii);
  }

  std::mt19937 m_random;
};

}  // namespace trlv::test
