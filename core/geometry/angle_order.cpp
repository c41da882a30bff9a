// Comparisons of plan angles, from cross products where they are clear.
#include "core/geometry/angle_order.h"

#include <cmath>

#include "core/geometry/angles.h"

namespace trlv {

namespace {

// The angles come from atan2 of the same differences the cross products use, within a few
// units in the last place; a sine a million times larger than that leaves no doubt. The
// squares are compared, so that no root is taken.
constexpr double kClearSine2 = 1e-18;
// Below this the products may lose bits to underflow.
constexpr double kSmallestProduct = 1e-280;

enum class Order { Less, Greater, Unclear };

struct Direction {
  double x, y;
  double length2;
};

// The sign of the sine from a to b (1 left, -1 right), or 0 when it is not clear.
int clearTurn(const Direction& a, const Direction& b) {
  double scale2 = a.length2 * b.length2;
  if (!(scale2 > kSmallestProduct) || !std::isfinite(scale2)) return 0;
  double cross = a.x * b.y - a.y * b.x;
  if (!(cross * cross > kClearSine2 * scale2)) return 0;
  return cross > 0.0 ? 1 : -1;
}

Direction direction(double x, double y) { return {x, y, x * x + y * y}; }

Direction direction(const Point3& from, const Point3& to) {
  return direction(to.x - from.x, to.y - from.y);
}

// The counter-clockwise sweep from base to a against the one from base to b.
Order sweepOrder(const Direction& base, const Direction& a, const Direction& b) {
  int toA = clearTurn(base, a), toB = clearTurn(base, b), aToB = clearTurn(a, b);
  if (toA == 0 || toB == 0 || aToB == 0) return Order::Unclear;
  if (toA != toB) return toA > 0 ? Order::Less : Order::Greater;  // one in each half turn
  return aToB > 0 ? Order::Less : Order::Greater;
}

}  // namespace

int clearTurnSign(double ax, double ay, double bx, double by) {
  return clearTurn(direction(ax, ay), direction(bx, by));
}

bool turnsBelowHalf(const Point3& p, const Point3& q, const Point3& r) {
  int turn = clearTurn(direction(p, q), direction(p, r));
  if (turn == 0) return angleBetween(p, q, p, r) < piValue;
  return turn > 0;
}

bool sweepsBefore(const Point3& p, const Point3& q, const Point3& a, const Point3& b) {
  Order order = sweepOrder(direction(p, q), direction(p, a), direction(p, b));
  if (order == Order::Unclear) return angleBetween(p, q, p, a) < angleBetween(p, q, p, b);
  return order == Order::Less;
}

// The sweep from p->a to p->q is 2pi less the one from p->q to p->a, when neither is 0.
bool sweepsShorterTo(const Point3& p, const Point3& a, const Point3& b, const Point3& q) {
  Order order = sweepOrder(direction(p, q), direction(p, b), direction(p, a));
  if (order == Order::Unclear) return angleBetween(p, a, p, q) < angleBetween(p, b, p, q);
  return order == Order::Less;
}

}  // namespace trlv
