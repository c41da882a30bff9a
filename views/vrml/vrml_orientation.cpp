// Two turns as quaternions: the shortest arc from -z to the view direction, then about the view
// direction until the turned +y is the part of world +z across the view.
#include "views/vrml/vrml_orientation.h"

#include <algorithm>
#include <cmath>

namespace trlv {
namespace {

// Computes a viewpoint's axis and angle from its position and target. Vertical views are settled
// first, as world +z has no part across them; other views get two quaternions, joined by product
// and read back as an axis and an angle.
constexpr double kTiny = 1.1920929e-7;
constexpr double kPi = 3.14159265358979323846;

struct Quaternion {
  Point3 e;  // vector part
  double c = 1.0;
};

Point3 scaled(const Point3& v, double s) { return {v.x * s, v.y * s, v.z * s}; }
Point3 plus(const Point3& a, const Point3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Point3 unit(const Point3& v) {
  const double length = std::sqrt(dot(v, v));
  return length > 0.0 ? scaled(v, 1.0 / length) : v;
}
// Rounding can push a cosine just past 1, where acos would give NaN.
double safeAcos(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)); }

Quaternion turn(const Point3& unitAxis, double angle) {
  return {scaled(unitAxis, std::sin(angle / 2.0)), std::cos(angle / 2.0)};
}

// q2 · q1
Quaternion product(const Quaternion& q2, const Quaternion& q1) {
  return {plus(plus(cross(q2.e, q1.e), scaled(q2.e, q1.c)), scaled(q1.e, q2.c)),
          q2.c * q1.c - dot(q2.e, q1.e)};
}

// Gives the same result as q·v·q⁻¹ with two cross products; q must have unit length.
Point3 rotated(const Quaternion& q, const Point3& v) {
  const Point3 t = scaled(cross(q.e, v), 2.0);
  return plus(plus(v, scaled(t, q.c)), cross(q.e, t));
}

Quaternion arcFromMinusZ(const Point3& d) {
  // This is -z × d. For d = (1,0,0) it is (0,-1,0), and the angle acos(0) is a quarter turn.
  const Point3 a{d.y, -d.x, 0.0};
  if (a.x * a.x + a.y * a.y < kTiny) {
    return d.z <= 0.0 ? Quaternion{} : turn({0.0, 1.0, 0.0}, kPi);
  }
  return turn(unit(a), safeAcos(-d.z));
}

Quaternion upTurn(const Point3& h, const Point3& u) {
  Point3 b = cross(h, u);
  // Parallel h and u have no cross product, so an axis across u is built. Looking along -y, h is
  // (0,0,-1) and u is (0,0,1): b becomes (0,-1,0), the view direction itself.
  if (dot(b, b) < kTiny) b = {0.0, -u.z, u.y};
  if (dot(b, b) < kTiny) b = {u.z, 0.0, -u.x};
  return turn(unit(b), safeAcos(dot(h, u)));
}

}  // namespace

void vrmlLookAtOrientation(const Point3& position, const Point3& target, VrmlRotation& rotation) {
  const Point3 d = unit({target.x - position.x, target.y - position.y, target.z - position.z});
  rotation = VrmlRotation{};
  // Compares a squared length: a direction within about 0.00035 of the vertical counts as
  // vertical. A target equal to the position gives a zero d and ends here without a turn.
  if (d.x * d.x + d.y * d.y < kTiny) {
    if (d.z > 0.0) rotation.angle = kPi;
    return;
  }
  const Point3 u = unit(plus({0.0, 0.0, 1.0}, scaled(d, -d.z)));
  const Quaternion q1 = arcFromMinusZ(d);
  // The right factor acts first, so q1 aims the view before the up turn.
  const Quaternion q = product(upTurn(rotated(q1, {0.0, 1.0, 0.0}), u), q1);
  const double half = safeAcos(q.c);
  rotation.angle = 2.0 * half;
  const double s = std::sin(half);
  // For almost no turn the division would be unstable, and the default x axis stays.
  if (std::fabs(s) >= kTiny) rotation.axis = scaled(q.e, 1.0 / s);
}

}  // namespace trlv
