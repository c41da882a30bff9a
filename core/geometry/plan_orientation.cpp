// The exact side of a point against a directed line in plan.
#include "core/geometry/plan_orientation.h"

#include <array>
#include <cmath>

namespace trlv {

namespace {

// The relative error bound of the rounded determinant (3 + 16 eps) eps: when the rounded
// value exceeds it times the magnitude of its two products, its sign is the true one.
constexpr double kEpsilon = 0x1p-53;
constexpr double kDeterminantBound = (3.0 + 16.0 * kEpsilon) * kEpsilon;

// An expansion: a sum of non-overlapping doubles, of increasing magnitude, equal to the exact
// value. Twelve components hold the six exact products of the determinant.
struct Expansion {
  std::array<double, 24> part{};
  int size = 0;

  // Adds x exactly (two-sum of each component with the running carry).
  void add(double x) {
    int out = 0;
    for (int i = 0; i < size; ++i) {
      double sum = x + part[i];
      double virtualPart = sum - x;
      double error = (x - (sum - virtualPart)) + (part[i] - virtualPart);
      if (error != 0.0) part[out++] = error;  // exact: zero components carry nothing
      x = sum;
    }
    part[out++] = x;
    size = out;
  }
  // The exact product a * b as two components.
  void addProduct(double a, double b) {
    double product = a * b;
    add(std::fma(a, b, -product));
    add(product);
  }
  // The sign of the largest component is the sign of the sum.
  int sign() const {
    for (int i = size - 1; i >= 0; --i)
      if (part[i] != 0.0) return part[i] > 0.0 ? 1 : -1;  // exact: the sign of a component
    return 0;
  }
};

// ax (by - cy) + bx (cy - ay) + cx (ay - by), expanded into six exact products.
int exactSign(const Point3& a, const Point3& b, const Point3& c) {
  Expansion e;
  e.addProduct(a.x, b.y);
  e.addProduct(-a.x, c.y);
  e.addProduct(b.x, c.y);
  e.addProduct(-b.x, a.y);
  e.addProduct(c.x, a.y);
  e.addProduct(-c.x, b.y);
  return e.sign();
}

Side sideOf(int sign) { return sign > 0 ? Side::Left : sign < 0 ? Side::Right : Side::On; }

// exact: c on an end of the line, or a line of no length, makes the determinant exactly zero;
// the edges of a polygon meet their neighbours so at every vertex, and the rounded
// determinant, zero too, would leave each such case to the slow exact sum.
bool sharesAnEnd(const Point3& a, const Point3& b, const Point3& c) {
  auto same = [](const Point3& p, const Point3& q) { return p.x == q.x && p.y == q.y; };
  return same(a, c) || same(b, c) || same(a, b);
}

}  // namespace

Side planSide(const Point3& a, const Point3& b, const Point3& c) {
  if (sharesAnEnd(a, b, c)) return Side::On;
  double left = (a.x - c.x) * (b.y - c.y);
  double right = (a.y - c.y) * (b.x - c.x);
  double det = left - right;
  double bound = kDeterminantBound * (std::fabs(left) + std::fabs(right));
  if (det > bound) return Side::Left;
  if (-det > bound) return Side::Right;
  return sideOf(exactSign(a, b, c));
}

}  // namespace trlv
