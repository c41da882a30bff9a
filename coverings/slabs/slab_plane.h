// The plane of a covering's outer contour, as the hole services put polygons on it.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

struct SlabPlane {
  double coefficients[4] = {};  // a, b, c, d of a x + b y + c z + d = 0

  // The plane of the polygon (polygonPlane); false when it has none or it is vertical.
  bool of(PointNode* polygon);
  double heightAt(double x, double y) const;
  // Every vertex gets the plane's height at its x, y and the contour number.
  void setHeights(PointNode* polygon, int contourNumber) const;
};

}  // namespace trlv
