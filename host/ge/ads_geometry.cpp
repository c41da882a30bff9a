// The C-style geometry utilities on ads_point, built on the host's geometry classes.
#include "adsgeom.h"

#include <cmath>

#include "ge/closest_points.h"
#include "geapi.h"

namespace {

AcGePoint3d toPoint(const ads_point p) { return {p[0], p[1], p[2]}; }
AcGeVector3d toVector(const ads_point p) { return {p[0], p[1], p[2]}; }

void store(const AcGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

// The arbitrary-axis matrices have no translation, so points and directions convert alike.
int convert(const ads_point p, ads_point result, const ads_point normal, bool toPlane) {
  AcGeVector3d n = toVector(normal);
  if (n.isZeroLength()) return RTERROR;
  AcGeMatrix3d m = toPlane ? AcGeMatrix3d::worldToPlane(n) : AcGeMatrix3d::planeToWorld(n);
  store(m * toPoint(p), result);
  return RTNORM;
}

}  // namespace

ads_real acutDistance(const ads_point pt1, const ads_point pt2) {
  return toPoint(pt1).distanceTo(toPoint(pt2));
}

ads_real acutAngle(const ads_point pt1, const ads_point pt2) {
  return AcGeVector2d(pt2[0] - pt1[0], pt2[1] - pt1[1]).angle();
}

void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result) {
  double z = pt[2];
  result[0] = pt[0] + dist * std::cos(angle);
  result[1] = pt[1] + dist * std::sin(angle);
  result[2] = z;
}

int acdbInters(const ads_point from1, const ads_point to1, const ads_point from2,
               const ads_point to2, int teston, ads_point result) {
  AcGePoint3d a1 = toPoint(from1), a2 = toPoint(to1), b1 = toPoint(from2), b2 = toPoint(to2);
  if (teston != 0) {
    AcGePoint3d p;
    if (!AcGeLineSeg3d(a1, a2).intersectWith(AcGeLineSeg3d(b1, b2), p)) return RTNONE;
    store(p, result);
    return RTNORM;
  }
  AcGePoint3d p, q;
  if (!trlvhost::closestPointsOfLines(a1, a2 - a1, b1, b2 - b1, AcGeContext::gTol, p, q))
    return RTNONE;
  if (trlvhost::distanceOfLines(a1, a2 - a1, b1, b2 - b1) > AcGeContext::gTol.equalPoint())
    return RTNONE;
  store(p, result);
  return RTNORM;
}

int acdbWcs2Ecs(const ads_point p, ads_point result, const ads_point normal, bool vec) {
  (void)vec;  // no translation: a point converts as a direction does
  return convert(p, result, normal, true);
}

int acdbEcs2Wcs(const ads_point p, ads_point result, const ads_point normal, bool vec) {
  (void)vec;  // no translation: a point converts as a direction does
  return convert(p, result, normal, false);
}
