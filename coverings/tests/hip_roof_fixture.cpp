// Eave polygons and the prepared solver of the hip-roof tests.
#include "coverings/tests/hip_roof_fixture.h"

#include <cmath>

namespace trlv::test {

Eaves plan(std::initializer_list<std::pair<double, double>> xy) {
  Eaves eaves;
  for (const auto& [x, y] : xy) eaves.push_back({x, y, 0.0});
  return eaves;
}

Eaves regularPolygon(int n, double radius) {
  Eaves eaves;
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * M_PI * i / n;
    eaves.push_back({radius * std::cos(a), radius * std::sin(a), 0.0});
  }
  return eaves;
}

namespace {
// The crossing of the lines a-b and c-d in plan.
Point3 crossing(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  const double den = (a.x - b.x) * (c.y - d.y) - (a.y - b.y) * (c.x - d.x);
  const double t = ((a.x - c.x) * (c.y - d.y) - (a.y - c.y) * (c.x - d.x)) / den;
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0.0};
}
}  // namespace

Eaves pentagonPairOutline(double radius) {
  constexpr int kPoints = 10;
  Eaves tips = regularPolygon(kPoints, radius);
  Eaves eaves;
  for (int i = 0; i < kPoints; ++i) {
    // Tip i lies on the pentagon sides to tips i - 2 and i + 2; the notch after it is where
    // the side from tip i to tip i - 2 meets the side from tip i + 1 to tip i + 3.
    eaves.push_back(tips[i]);
    eaves.push_back(crossing(tips[i], tips[(i + kPoints - 2) % kPoints], tips[(i + 1) % kPoints],
                             tips[(i + 3) % kPoints]));
  }
  return eaves;
}

Eaves withTooth(Eaves eaves, int edge, double height) {
  const Point3 a = eaves[edge], b = eaves[(edge + 1) % eaves.size()];
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  const Point3 left{a.x + dx * 0.4, a.y + dy * 0.4, a.z};
  const Point3 apex{a.x + dx * 0.5 + dy / length * height, a.y + dy * 0.5 - dx / length * height,
                    a.z};
  const Point3 right{a.x + dx * 0.6, a.y + dy * 0.6, a.z};
  eaves.insert(eaves.begin() + edge + 1, {left, apex, right});
  return eaves;
}

void HipRoofSolverTest::prepare(Eaves eaves, double slope) {
  solver.slope = slope;
  const int n = static_cast<int>(eaves.size());
  solver.normaliseEaves(eaves.data(), n);
  ASSERT_TRUE(solver.buildRoofPlanes(eaves.data(), n));
  solver.intersectRoofPlanes();
  solver.initOutlines();
  solver.computeRoofSegments();
  solver.filterRoofSegments();
  for (RoofPlane& p : solver.planes) {
    ASSERT_FALSE(p.segments.empty());
    solver.joinStraightSegments(p);
  }
}

}  // namespace trlv::test
