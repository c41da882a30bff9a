// Points: copies, distances, nearer and farther points, polar and local constructions.
#include "core/geometry/points.h"

#include <cmath>
#include <utility>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

// Small constructions and comparisons on points, with no state kept between calls. Right angles
// and arc ends are built from polarPoint, with directions from planAngle; equality goes through
// samePoint and its drawingTolerance, while choices of nearer or farther compare 3D distances
// exactly. Results mostly leave through output references, so several functions finish reading an
// input, or copy it, before the first write that could overwrite it.
void copyPoint(Point3& destination, const Point3& source) { destination = source; }

void copyPoints(const Point3* source, Point3* destination, int count) {
  for (int i = 0; i < count; ++i) destination[i] = source[i];
}

void swapPoint(Point3& a, Point3& b) { std::swap(a, b); }

void midPoint(const Point3& a, const Point3& b, Point3& out) {
  out = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

// Each coordinate is tested alone, so points may differ by the tolerance in x and y at once. The
// relation does not chain: a may match b and b match c while a and c differ.
bool samePoint(const Point3& a, const Point3& b, bool withZ) {
  if (std::fabs(a.x - b.x) > drawingTolerance) return false;
  if (std::fabs(a.y - b.y) > drawingTolerance) return false;
  return !withZ || std::fabs(a.z - b.z) <= drawingTolerance;
}

double distance2d(const Point3& a, const Point3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void nearerPoint(const Point3& reference, const Point3& a, const Point3& b, Point3& out) {
  out = distance3d(reference, b) > distance3d(reference, a) ? a : b;
}

void fartherPoint(const Point3& reference, const Point3& a, const Point3& b, Point3& out) {
  out = distance3d(reference, b) < distance3d(reference, a) ? a : b;
}

void farthestPair(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                  Point3 out[2]) {
  // The pair (a, b) is the starting value, so it is absent here. For the unit square (0,0), (1,0),
  // (1,1), (0,1), a-c replaces a-b, and the equally long b-d does not replace a-c.
  const Point3* pairs[][2] = {{&a, &c}, {&a, &d}, {&b, &c}, {&b, &d}, {&c, &d}};
  const Point3* held[2] = {&a, &b};
  double longest = distance3d(a, b);
  for (const auto& pair : pairs) {
    double length = distance3d(*pair[0], *pair[1]);
    if (length > longest) {
      longest = length;
      held[0] = pair[0];
      held[1] = pair[1];
    }
  }
  Point3 first = *held[0], second = *held[1];  // out may alias an input
  out[0] = first;
  out[1] = second;
}

void placeLocalPoint(const Point3& origin, double angle, const Point3& local, Point3& out) {
  double c = std::cos(angle), s = std::sin(angle);
  out = {c * local.x - s * local.y + origin.x, s * local.x + c * local.y + origin.y, local.z};
}

bool isPolarPoint(const Point3& base, double distance, double angle, const Point3& point) {
  Point3 polar;
  polarPoint(base, angle, distance, polar);
  return samePoint(polar, point, true);
}

void arcEndPoints(const Point3& centre, const double values[3], Point3& start, Point3& end) {
  Point3 c = centre;  // an output may alias the centre
  // polarPoint takes the angle before the distance, the reverse of isPolarPoint; swapped doubles
  // would still compile.
  polarPoint(c, values[1], values[0], start);
  polarPoint(c, values[2], values[0], end);
}

void offsetPoints(const Point3& p1, const Point3& p2, const Point3& base, double distance,
                  Point3 out[2]) {
  double alpha = planAngle(p1, p2);
  // With p1->p2 along +x and distance 2, out[0] lies at base.y - 2 and out[1] at base.y + 2.
  Point3 b = base;
  polarPoint(b, alpha - piValue / 2.0, distance, out[0]);
  polarPoint(b, alpha + piValue / 2.0, distance, out[1]);
}

// The construction runs at z = 0 so that the two lines always lie in one plane.
void perpendicularFoot(const Point3& point, const Point3& a, const Point3& b, Point3& out) {
  Point3 pa{a.x, a.y, 0.0}, pb{b.x, b.y, 0.0}, p{point.x, point.y, 0.0};
  double alpha = planAngle(pa, pb);
  Point3 left, right, foot;
  polarPoint(p, alpha + piValue / 2.0, 1.0, left);
  polarPoint(p, alpha - piValue / 2.0, 1.0, right);
  // The helper segment is only 2 long, so the lines must be met beyond their ends, hence false.
  // For point (3,4,7) and a line along the x axis the result is (3,0,7).
  if (!intersectHostLines(pa, pb, left, right, false, foot)) {
    out = point;
    return;
  }
  out = {foot.x, foot.y, point.z};
}

double perpendicularToward(const Point3& base, double angle, const Point3& target) {
  Point3 plus, minus;
  polarPoint(base, angle + piValue / 2.0, 1.0, plus);
  polarPoint(base, angle - piValue / 2.0, 1.0, minus);
  return distance3d(minus, target) > distance3d(plus, target) ? angle + piValue / 2.0
                                                              : angle - piValue / 2.0;
}

// The angle is in degrees, unlike the radians elsewhere here: 60 doubles the length, and between
// 90 and 270 the result is negative.
double slopeLength(double length, double degrees) {
  return length / std::cos(piValue * degrees / 180.0);
}

}  // namespace trlv
