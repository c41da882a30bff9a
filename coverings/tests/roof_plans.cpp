// Plans of the hip roof tests and the comparison with the reference skeleton.
#include "coverings/tests/roof_plans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "coverings/tests/reference_skeleton.h"

namespace trlv::test {

namespace {

std::vector<Point3> points(std::initializer_list<std::pair<double, double>> xy) {
  std::vector<Point3> out;
  for (const auto& [x, y] : xy) out.push_back({x, y, 0.0});
  return out;
}

// Tips on the circle of the radius, notches on the inner one between them.
std::vector<Point3> star(int tips, double radius, double inner) {
  // Tips and notches alternate at half steps, so 6 tips give 12 points 30 degrees apart,
  // counter-clockwise from a tip on the x axis.
  std::vector<Point3> out;
  for (int i = 0; i < 2 * tips; ++i) {
    const double a = M_PI * i / tips;
    const double r = i % 2 == 0 ? radius : inner;
    out.push_back({r * std::cos(a), r * std::sin(a), 0.0});
  }
  return out;
}

std::vector<Point3> regular(int n, double radius) {
  std::vector<Point3> out;
  for (int i = 0; i < n; ++i) out.push_back({radius * std::cos(2 * M_PI * i / n), radius * std::sin(2 * M_PI * i / n), 0.0});
  return out;
}

// Repeated points and points straight between their neighbours go (exact: the grid's).
std::vector<Point3> withoutStraightPoints(std::vector<Point3> p) {
  // The scan starts over after each removal, since taking a point out gives its neighbours a new
  // turn. With 0, 100, 100 and 200 along one wall, one 100 goes as a repeat and the other then as
  // a straight point.
  bool removed = true;
  while (removed) {
    removed = false;
    for (std::size_t i = 0; i < p.size() && !removed; ++i) {
      const Point3& a = p[(i + p.size() - 1) % p.size()];
      const Point3& b = p[i];
      const Point3& c = p[(i + 1) % p.size()];
      const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
      if (turn == 0.0) {  // exact on purpose: whole hundreds
        p.erase(p.begin() + static_cast<long>(i));
        removed = true;
      }
    }
  }
  return p;
}

// The nearest point is the projection onto the line, with t clamped to the segment's ends. A
// segment of no length leaves t at 0, so the result is the plain distance to a; heights count too.
double distanceToSegment(const Point3& p, const Point3& a, const Point3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const double squared = dx * dx + dy * dy + dz * dz;
  double t = squared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / squared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy, p.z - a.z - t * dz);
}

Point3 lerp(const Point3& a, const Point3& b, double t) {
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

// Both ends must lie near the same eave; ends on two different eaves make an edge that crosses the
// roof.
bool onEave(const Point3& p, const Point3& q, const std::vector<Point3>& eaves, double tol) {
  for (std::size_t i = 0; i < eaves.size(); ++i) {
    const Point3& a = eaves[i];
    const Point3& b = eaves[(i + 1) % eaves.size()];
    if (distanceToSegment(p, a, b) <= tol && distanceToSegment(q, a, b) <= tol) return true;
  }
  return false;
}

// Each of the segment's ends, its middle and its quarters lies within tol of one of the others.
template <class Segments>
bool coveredBy(const Point3& a, const Point3& b, const Segments& others, double tol) {
  for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const Point3 p = lerp(a, b, t);
    bool near = false;
    for (const auto& [c, d] : others) near = near || distanceToSegment(p, c, d) <= tol;
    if (!near) return false;
  }
  return true;
}

std::string text(const Point3& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

}  // namespace

// All run counter-clockwise at elevation 0, as referenceSkeleton requires. Some have two eaves on
// one line, such as (0,0)-(150,0) and (300,0)-(600,0) beside the porch, which can yield arcs
// between coplanar faces.
std::vector<RoofPlan> namedPlans() {
  return {
      {"rectangle", points({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}})},
      {"L", points({{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}})},
      {"T", points({{0, 0}, {1200, 0}, {1200, 400}, {750, 400}, {750, 900}, {450, 900}, {450, 400}, {0, 400}})},
      {"equal-width T",
       points({{0, 0}, {1200, 0}, {1200, 400}, {800, 400}, {800, 900}, {400, 900}, {400, 400}, {0, 400}})},
      {"U", points({{0, 0}, {1000, 0}, {1000, 600}, {700, 600}, {700, 300}, {300, 300}, {300, 600}, {0, 600}})},
      {"H", points({{0, 0}, {300, 0}, {300, 300}, {700, 300}, {700, 0}, {1000, 0}, {1000, 900}, {700, 900},
                    {700, 600}, {300, 600}, {300, 900}, {0, 900}})},
      {"H with a narrow bar", points({{0, 0}, {300, 0}, {300, 350}, {700, 350}, {700, 0}, {1000, 0}, {1000, 900},
                                      {700, 900}, {700, 550}, {300, 550}, {300, 900}, {0, 900}})},
      {"cross", points({{400, 0}, {800, 0}, {800, 400}, {1200, 400}, {1200, 800}, {800, 800}, {800, 1200},
                        {400, 1200}, {400, 800}, {0, 800}, {0, 400}, {400, 400}})},
      {"Z", points({{0, 0}, {800, 0}, {800, 400}, {1200, 400}, {1200, 800}, {400, 800}, {400, 400}, {0, 400}})},
      {"12-point star", star(6, 1000, 500)},
      {"20-point star", star(10, 1000, 450)},
      {"23-gon", regular(23, 1000)},
      {"jog of 5", points({{0, 0}, {1000, 0}, {1000, 300}, {1005, 300}, {1005, 600}, {0, 600}})},
      {"jog of 1", points({{0, 0}, {1000, 0}, {1000, 300}, {1001, 300}, {1001, 600}, {0, 600}})},
      {"T with a porch", points({{0, 0}, {150, 0}, {150, -150}, {300, -150}, {300, 0}, {600, 0}, {600, 300}, {0, 300}})},
      {"two wings on one side", points({{-100, 50}, {0, 50}, {0, 0}, {300, 0}, {300, 350}, {0, 350}, {0, 300}, {-100, 300}})},
  };
}

// maxVertices must be at least 3, or the remainder has no valid divisor; 12 gives 3 to 12 corners.
// The generator's sequence is fixed by the seed, so a failing plan can be made again from its
// name.
RoofPlan randomStarPlan(unsigned seed, int maxVertices) {
  std::mt19937 random(seed);
  const int n = 3 + static_cast<int>(random() % static_cast<unsigned>(maxVertices - 2));
  std::vector<double> angles;
  // Angles more than half the even share apart, so that no edge is a sliver.
  const double gap = 2 * M_PI / n;
  // Neighbours are between 0.55 and 1.45 of the even share apart. Even with 3 corners that stays
  // below 180 degrees (1.45 x 120 = 174), so the outline goes once round the origin and does not
  // cross itself.
  for (int i = 0; i < n; ++i) angles.push_back(gap * (i + 0.45 * (random() / 4294967296.0)));
  RoofPlan plan{"star seed " + std::to_string(seed), {}};
  for (double a : angles) {
    const double r = 300.0 + 700.0 * (random() / 4294967296.0);
    plan.points.push_back({std::round(r * std::cos(a)), std::round(r * std::sin(a)), 0.0});
  }
  return plan;
}

// Builds 2 to 5 columns side by side, each 100 to 500 wide and 200 to 600 high on a multiple of
// 100, and walks round their union.
RoofPlan randomOrthogonalPlan(unsigned seed) {
  std::mt19937 random(seed);
  const int columns = 2 + static_cast<int>(random() % 4);
  std::vector<double> x{0.0}, low, high;
  for (int i = 0; i < columns; ++i) {
    x.push_back(x.back() + 100.0 * (1 + random() % 5));
    for (;;) {
      const double lo = 100.0 * (random() % 5), hi = lo + 100.0 * (2 + random() % 5);
      // Columns must share a stretch of their common side, or the outline would pinch or fall
      // apart: after 0 to 200, a column from 200 to 500 only touches and is drawn again.
      if (i > 0 && (std::max(lo, low.back()) >= std::min(hi, high.back()))) continue;
      low.push_back(lo);
      high.push_back(hi);
      break;
    }
  }
  RoofPlan plan{"orthogonal seed " + std::to_string(seed), {}};
  // Along the bottoms to the right, then back along the tops to the left, which gives the
  // counter-clockwise order.
  for (int i = 0; i < columns; ++i) {
    plan.points.push_back({x[i], low[i], 0.0});
    plan.points.push_back({x[i + 1], low[i], 0.0});
  }
  for (int i = columns - 1; i >= 0; --i) {
    plan.points.push_back({x[i + 1], high[i], 0.0});
    plan.points.push_back({x[i], high[i], 0.0});
  }
  // Neighbouring columns with equal bottoms or tops leave a repeated point on a straight wall,
  // which is no corner of the plan.
  plan.points = withoutStraightPoints(plan.points);
  return plan;
}

// Compares both ways: each roof edge off the eaves must lie on skeleton arcs, which catches extra
// edges, and each true arc on roof edges, which catches missing ones.
void expectMatchesReference(const std::vector<Point3>& eaves, const std::vector<std::vector<Point3>>& faces,
                            double slope, double tol) {
  const std::vector<ReferenceArc> reference = referenceSkeleton(eaves, slope);
  ASSERT_FALSE(reference.empty()) << "no reference skeleton";
  std::vector<std::pair<Point3, Point3>> arcs, edges;
  // Arcs between coplanar faces stay in this list, so a roof that does draw such a line is
  // accepted; the second loop merely does not demand it.
  for (const ReferenceArc& r : reference) arcs.push_back({r.a, r.b});
  for (const auto& f : faces)
    for (std::size_t i = 0; i < f.size(); ++i) {
      const Point3& p = f[i];
      const Point3& q = f[(i + 1) % f.size()];
      // Eave edges belong to the outline and have no arc. An edge shared by two faces comes up
      // once from each, which does no harm.
      if (onEave(p, q, eaves, tol)) continue;
      edges.push_back({p, q});
      EXPECT_TRUE(coveredBy(p, q, arcs, tol)) << "roof edge " << text(p) << " - " << text(q) << " is no skeleton arc";
    }
  for (const ReferenceArc& r : reference) {
    // Arcs no longer than tol are passed over as well: their ends count as one point, so the roof
    // need not have an edge there.
    if (r.betweenCoplanarFaces || distanceToSegment(r.a, r.b, r.b) <= tol) continue;
    EXPECT_TRUE(coveredBy(r.a, r.b, edges, tol)) << "skeleton arc " << text(r.a) << " - " << text(r.b)
                                                 << " is no roof edge";
  }
}

}  // namespace trlv::test
