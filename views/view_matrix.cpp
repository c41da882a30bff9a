// The world-to-view matrix of a view: the inverse of the coordinate system whose origin and
// axes the view gives, the depth axis turned away from the camera.
#include <cmath>

#include "adsapi.h"
#include "docapi.h"
#include "edapi.h"
#include "views/view_definition.h"
#include "views/view_vectors.h"

namespace trlv {
namespace {

Point3 unit(const Point3& v) {
  double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return l > 0.0 ? Point3{v.x / l, v.y / l, v.z / l} : v;
}

// World to view: the inverse of the matrix whose columns are the axes and the origin. Axes
// of no length (a section object whose two ends coincide) have none.
bool worldToView(const Point3& o, const Point3& u, const Point3& v, const Point3& w,
                 Matrix4& out) {
  Matrix4 system = {{u.x, v.x, w.x, o.x, u.y, v.y, w.y, o.y, u.z, v.z, w.z, o.z, 0, 0, 0, 1}};
  if (invertMatrix(system, out)) return true;
  acutPrintf("\nThe specified points cannot be the same");
  return false;
}

bool extentsPoint(const char* name, Point3& out) {
  resbuf value;
  if (acedGetVar(name, &value) != RTNORM) return false;
  out = {value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]};
  return true;
}

}  // namespace

bool buildViewMatrix(Matrix4& matrix, const Point3& a, const Point3& o, const Point3& b,
                     Point3& camera, int mode) {
  Point3 u = unit(difference(a, o)), v = unit(difference(b, o));
  Point3 w = crossProduct(v, u);
  Point3 origin = o;
  if (mode == 1) {
    Point3 low, high;
    if (!extentsPoint("EXTMIN", low) || !extentsPoint("EXTMAX", high) || low.x > high.x) {
      acutPrintf("\nThere are no valid objects in the specified view");
      return false;
    }
    Point3 span = difference(high, low);
    double k = std::sqrt(span.x * span.x + span.y * span.y + span.z * span.z);
    origin = {low.x - k * w.x, low.y - k * w.y, low.z - k * w.z};
    camera = difference(origin, w);
  }
  if (!worldToView(origin, u, v, w, matrix)) return false;
  Point3 seen;
  transformPoint(matrix, camera, seen);
  if (seen.z > 0.0) {
    w = crossProduct(u, v);
    if (!worldToView(origin, u, v, w, matrix)) return false;
  }
  return true;
}

}  // namespace trlv
