// Point3 on the host's C-style geometry utilities.
#include "core/geometry/host_points.h"

#include "adsgeom.h"

namespace trlv {

namespace {

// Wraps the host's C geometry calls for Point3: each function copies its points into ads_point
// arrays, makes the call and copies the result back. Where the call reports a status, the output
// is written only on RTNORM. The two coordinate conversions share one helper that differs only in
// the host function it picks.
void toAds(const Point3& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

void fromAds(const ads_point p, Point3& out) { out = {p[0], p[1], p[2]}; }

}  // namespace

void toAdsPoint(const Point3& p, ads_point out) { toAds(p, out); }

double planAngle(const Point3& a, const Point3& b) {
  ads_point pa, pb;
  toAds(a, pa);
  toAds(b, pb);
  return acutAngle(pa, pb);
}

void polarPoint(const Point3& base, double angle, double dist, Point3& out) {
  ads_point pb, result;
  toAds(base, pb);
  // The result goes to its own array and base is already copied, so out may be the same point as
  // base.
  acutPolar(pb, angle, dist, result);
  fromAds(result, out);
}

bool intersectHostLines(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                        bool onSegments, Point3& out) {
  ads_point p1, p2, q1, q2, result;
  toAds(a1, p1);
  toAds(a2, p2);
  toAds(b1, q1);
  toAds(b2, q2);
  // With 0 the host extends both lines without end, so a crossing beyond the end points counts
  // too.
  if (acdbInters(p1, p2, q1, q2, onSegments ? 1 : 0, result) != RTNORM) return false;
  fromAds(result, out);
  return true;
}

namespace {
bool convert(const Point3& p, const Point3& normal, Point3& out, bool toEntity) {
  ads_point pp, pn, result;
  toAds(p, pp);
  toAds(normal, pn);
  // The last argument, false, marks pp as a point rather than a displacement vector.
  int status = toEntity ? acdbWcs2Ecs(pp, result, pn, false) : acdbEcs2Wcs(pp, result, pn, false);
  if (status != RTNORM) return false;
  fromAds(result, out);
  return true;
}
}  // namespace

bool worldToEntity(const Point3& p, const Point3& normal, Point3& out) {
  return convert(p, normal, out, true);
}

bool entityToWorld(const Point3& p, const Point3& normal, Point3& out) {
  return convert(p, normal, out, false);
}

}  // namespace trlv
