// Small conversions and vector operations on Point3 shared by the view computation.
#pragma once

#include "core/geometry/point3.h"
#include "geapi.h"

namespace trlv {

inline AcGePoint3d toGe(const Point3& p) { return {p.x, p.y, p.z}; }
inline Point3 fromGe(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }
inline Point3 difference(const Point3& a, const Point3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Point3 crossProduct(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace trlv
