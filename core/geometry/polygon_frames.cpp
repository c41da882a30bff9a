// Coordinate frames on polygons.
#include "core/geometry/polygon_frames.h"

#include <cmath>

#include "core/geometry/planes.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {
// Builds coordinate frames from polygon data, giving both the project's own matrices and the
// host's. The three public functions are independent and keep no state; they report failure by
// returning false, so outputs count only after true. The sloped frame first picks its base edge
// through lowestEdge, then derives its axes from that edge and the plane's normal.
AcGePoint3d ge(const Point3& p) { return {p.x, p.y, p.z}; }
}  // namespace

bool verticalPlaneFrame(const Point3& p1, const Point3& p2, const Point3& p3, double& a,
                        double& b, double& c, double& d, Matrix4& matrix, Matrix4& inverse) {
  bool planeMade = planeFrom3Points(p1, p2, p3, a, b, c, d);
  Point3 origin = p1;
  Point3 x{p3.x - p1.x, p3.y - p1.y, 0.0};
  // With p1 (0,0,0), p2 (4,0,0), p3 (0,0,3), p1->p3 has no plan direction, so x becomes (-4,0,0)
  // from p2.
  if (std::fabs(x.x) < drawingTolerance && std::fabs(x.y) < drawingTolerance) {
    origin = p2;
    x = {p3.x - p2.x, p3.y - p2.y, 0.0};
  }
  if (!matrixFromAxes(origin, x, {0.0, 0.0, 1.0}, matrix)) return false;
  // The inversion comes first so that inverse is computed even when the points span no plane.
  return invertMatrix(matrix, inverse) && planeMade;
}

bool edgeCoordSystem(const PointNode* node, AcGeMatrix3d& matrix, double nx, double ny,
                     double nz) {
  if (node == nullptr || node->next == nullptr) return false;
  AcGeVector3d z(nx, ny, nz);
  if (z.length() < EPS) return false;
  z = z * (1.0 / z.length());
  AcGeVector3d x = ge(node->next->point) - ge(node->point);
  x = x.length() < EPS ? AcGeVector3d::kXAxis : x * (1.0 / x.length());
  matrix.setCoordSystem(ge(node->point), x, z.crossProduct(x), z);
  return true;
}

namespace {
// The edge start with the smallest mean z of its two ends; the first on ties.
PointNode* lowestEdge(PointNode* polygon) {
  PointNode* best = nullptr;
  double lowest = 0.0;
  for (PointNode* v = polygon; v != nullptr; v = v->next) {
    // Heights 3, 1, 2 give means 2, 1.5 and 2.5, so the second edge wins.
    double mean = (v->point.z + nextVertex(polygon, v)->point.z) / 2.0;
    if (best == nullptr || mean < lowest) {
      best = v;
      lowest = mean;
    }
  }
  return best;
}
}  // namespace

bool slopeCoordSystem(PointNode* polygon, AcGeMatrix3d& matrix, double a, double b, double c,
                      double d, double offset, Point3& lowStart, Point3& lowEnd, Point3& up,
                      const double* shift) {
  (void)d;  // the frame needs only the plane's direction
  if (countNodes(polygon) < 2) return false;
  AcGeVector3d normal(a, b, c);
  if (normal.length() < EPS) return false;
  if (c < 0.0) normal = -normal;
  normal = normal * (1.0 / normal.length());
  PointNode* start = lowestEdge(polygon);
  const Point3& s = start->point;
  const Point3& e = nextVertex(polygon, start)->point;
  AcGeVector3d x = ge(e) - ge(s);
  double length = x.length();
  if (length < EPS) return false;
  x = x * (1.0 / length);
  AcGeVector3d y = normal.crossProduct(x);
  // Recomputing z keeps it perpendicular to x even when the edge lies slightly off the plane.
  AcGeVector3d z = x.crossProduct(y);
  matrix.setCoordSystem(ge(s) + AcGeVector3d(0.0, 0.0, offset), x, y, z);
  // Post-multiplying shifts within the frame: with a shift of 2, local x = 2 lands on the edge's
  // start.
  if (shift != nullptr) matrix.postMultBy(AcGeMatrix3d::translation({-*shift, 0.0, 0.0}));
  lowStart = s;
  lowEnd = e;
  // Offset and shift do not affect this point; a length of 5 and y (0, 0.8, 0.6) move the start by
  // (0, 4, 3).
  up = {s.x + length * y.x, s.y + length * y.y, s.z + length * y.z};
  return true;
}

}  // namespace trlv
