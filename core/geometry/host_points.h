// Point3 on the host's C-style geometry utilities (acutPolar, acutAngle, acdbInters and the
// entity coordinate conversions), so that the library's constructions take z as the host does.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

// The point as the host's C-style point.
void toAdsPoint(const Point3& p, ads_point out);

// acutAngle: the plan angle of a->b in [0, 2pi).
double planAngle(const Point3& a, const Point3& b);
// acutPolar: the point at dist along angle in plan; its z is the base's.
void polarPoint(const Point3& base, double angle, double dist, Point3& out);
// acdbInters: the intersection of a1-a2 and b1-b2 (as segments when onSegments is set).
bool intersectHostLines(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                        bool onSegments, Point3& out);
// acdbWcs2Ecs / acdbEcs2Wcs of a point for the normal; false for a zero normal.
bool worldToEntity(const Point3& p, const Point3& normal, Point3& out);
bool entityToWorld(const Point3& p, const Point3& normal, Point3& out);

}  // namespace trlv
