// The plane of a covering's outer contour.
#include "coverings/slabs/slab_plane.h"

#include <cmath>

#include "core/geometry/polygon_area.h"
#include "core/geometry/tolerance.h"

namespace trlv {

// Holds a contour's plane as four coefficients and solves it for z. Call of first and go on only
// when it gives true: its test of c against EPS keeps heightAt, and setHeights through it, from
// dividing by zero.
bool SlabPlane::of(PointNode* polygon) {
  double* k = coefficients;
  return polygonPlane(polygon, k[0], k[1], k[2], k[3]) && std::fabs(k[2]) >= EPS;
}

double SlabPlane::heightAt(double x, double y) const {
  const double* k = coefficients;
  // The plane equation solved for z: coefficients 0, 0, 1, -275 give 275 at every x, y.
  return -(k[0] * x + k[1] * y + k[3]) / k[2];
}

void SlabPlane::setHeights(PointNode* polygon, int contourNumber) const {
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    p->point.z = heightAt(p->point.x, p->point.y);
    p->contourIndex = contourNumber;
  }
}

}  // namespace trlv
