// Projection onto a slab's plane.
#include "coverings/slabs/slab_projection.h"

#include "core/geometry/point_list.h"
#include "coverings/model/covering_model.h"
#include "coverings/slabs/slab_plane.h"
#include "geapi.h"

namespace trlv {

// Builds the plane of a covering's outer contour and intersects a line with it; point is written
// only on success.
bool pointOnSlabPlane(const Point3 line[2], const ads_name covering, Point3& point) {
  PointList vertices(readSlabVertices(covering));
  SlabPlane plane;
  if (!plane.of(vertices.get())) return false;
  const double* k = plane.coefficients;
  const AcGeVector3d normal(k[0], k[1], k[2]);
  const double scale = -k[3] / (normal.length() * normal.length());
  // The normal times -d / |n|² is the plane's point nearest the origin: for 0, 0, 2, -10 the scale
  // is 2.5 and the point 0, 0, 5.
  const AcGePlane slab(AcGePoint3d(k[0] * scale, k[1] * scale, k[2] * scale), normal);
  AcGePoint3d at;
  if (!slab.intersectWith(AcGeLine3d({line[0].x, line[0].y, line[0].z}, {line[1].x, line[1].y, line[1].z}), at)) {
    return false;
  }
  point = {at.x, at.y, at.z};
  return true;
}

}  // namespace trlv
