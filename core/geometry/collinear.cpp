// Collinearity and parallelism of points and segments.
#include "core/geometry/collinear.h"

#include <cmath>
#include <utility>

#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {
// Tests points and segments by the components of cross products, which grow with the lengths as
// well as with the angle. The three-point test is the base: the four-point tests run it on
// triples, and the joint tests add a shared end to those. A vector of zero length passes under any
// positive tolerance.
Point3 minus(const Point3& p, const Point3& q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }

bool crossBelow(const Point3& u, const Point3& v, double tolerance) {
  return std::fabs(u.x * v.y - u.y * v.x) < tolerance &&
         std::fabs(v.z * u.x - v.x * u.z) < tolerance &&
         std::fabs(v.z * u.y - u.z * v.y) < tolerance;
}

Point3 flat(const Point3& p) { return {p.x, p.y, 0.0}; }
}  // namespace

bool collinear3(const Point3& a, const Point3& b, const Point3& c, double tolerance) {
  return crossBelow(minus(b, a), minus(c, a), tolerance);
}

bool collinear4(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                double tolerance) {
  // When a and b coincide, the first two triples pass for any c and d, so the last two are what
  // still checks that c and d line up with them.
  return collinear3(a, b, c, tolerance) && collinear3(a, b, d, tolerance) &&
         collinear3(b, c, d, tolerance) && collinear3(a, c, d, tolerance);
}

bool collinear4Plan(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                    double tolerance) {
  return collinear4(flat(a), flat(b), flat(c), flat(d), tolerance);
}

bool collinear3Rec(Collinear3Rec rec) { return collinear3(rec.a, rec.b, rec.c, rec.tolerance); }

bool collinear4Rec(Collinear4Rec rec) {
  return collinear4(rec.a, rec.b, rec.c, rec.d, rec.tolerance);
}

bool collinearTouching(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                       double tolerance) {
  return collinear4(a, b, c, d, tolerance) && (samePoint(b, c, true) || samePoint(b, d, true));
}

bool collinearContinuation(const Point3& a, const Point3& b, Point3& c, Point3& d,
                           double tolerance, bool noFoldBack) {
  if (!collinearTouching(a, b, c, d, tolerance)) return false;
  bool jointAtD = samePoint(b, d, true);
  // A reference, so it has to be used before the swap below. With b and d at x = 10 and c at x =
  // 15, c is the far end, and the swap leaves c at 10 and d at 15.
  const Point3& farEnd = jointAtD ? c : d;
  if (noFoldBack && isPointOnSegment2d(farEnd, a, b, drawingTolerance)) return false;
  if (jointAtD) std::swap(c, d);
  return true;
}

bool isParallel(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  return crossBelow(minus(a, b), minus(c, d), drawingTolerance);
}

}  // namespace trlv
