// Points: copies, distances, nearer and farther points, polar and local constructions.
//
// Tolerance rule (tol = drawingTolerance): samePoint and isPolarPoint accept a coordinate
// difference equal to tol. Right angles are built from polar points at +-piValue/2 in plan,
// taking z from the base point as the host does.
#pragma once

#include <cmath>

#include "core/geometry/point3.h"

namespace trlv {

// The destination comes first.
void copyPoint(Point3& destination, const Point3& source);
// Copies count consecutive points; here the source comes first.
void copyPoints(const Point3* source, Point3* destination, int count);
void swapPoint(Point3& a, Point3& b);
void midPoint(const Point3& a, const Point3& b, Point3& out);
// |ax - bx| <= tol and |ay - by| <= tol, and |az - bz| <= tol when withZ is set.
bool samePoint(const Point3& a, const Point3& b, bool withZ);
double distance2d(const Point3& a, const Point3& b);
// Inline: the nearest searches of the hole bridging call it for every point they pass.
inline double distance3d(const Point3& a, const Point3& b) {
  double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
// a when b is farther from the reference than a (3D); otherwise, ties included, b.
void nearerPoint(const Point3& reference, const Point3& a, const Point3& b, Point3& out);
// a when b is nearer to the reference than a (3D); otherwise, ties included, b.
void fartherPoint(const Point3& reference, const Point3& a, const Point3& b, Point3& out);
// The farthest of the pairs (a,b), (a,c), (a,d), (b,c), (b,d), (c,d): a later pair replaces
// the one held only when strictly longer.
void farthestPair(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                  Point3 out[2]);
// local rotated by angle about z and moved by the origin in plan; z is local.z alone.
void placeLocalPoint(const Point3& origin, double angle, const Point3& local, Point3& out);
// The polar point of the base at the distance and angle is samePoint (z included) with point.
bool isPolarPoint(const Point3& base, double distance, double angle, const Point3& point);
// values: radius, start angle, end angle; the polar points of the centre at both angles.
void arcEndPoints(const Point3& centre, const double values[3], Point3& start, Point3& end);
// With alpha the angle of p1->p2: out[0] at alpha - pi/2 (right), out[1] at alpha + pi/2
// (left), both at the distance from the base.
void offsetPoints(const Point3& p1, const Point3& p2, const Point3& base, double distance,
                  Point3 out[2]);
// The foot of the perpendicular from the point to the line a-b, in plan; out.z is the point's
// z. The point itself when a and b coincide in plan.
void perpendicularFoot(const Point3& point, const Point3& a, const Point3& b, Point3& out);
// angle + pi/2 when the unit point at angle - pi/2 from the base is strictly farther from the
// target, else angle - pi/2.
double perpendicularToward(const Point3& base, double angle, const Point3& target);
// length / cos(pi * degrees / 180).
double slopeLength(double length, double degrees);

}  // namespace trlv
