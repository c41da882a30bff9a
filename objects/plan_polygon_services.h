// The plan polygon tests of the views subsystem that the user-defined openings call: the
// tolerant point comparison and polygon containment of the shadow polygons. Each member stays
// empty until the module installs it at load; a caller that finds a member empty says so
// (reportMissingService) and takes its own failure path.
#pragma once

#include <functional>

#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"

namespace trlv {

struct PlanPolygonServices {
  // |a.x - b.x| <= tol and |a.y - b.y| <= tol; z is ignored.
  std::function<bool(const Point3& a, const Point3& b, double tol)> samePointXY;
  // 1 when polygon a lies inside polygon b in plan, contact with b's boundary allowed; else 0.
  std::function<int(PointNode* a, PointNode* b)> isPolygonInside;
};

// The one table of the module.
PlanPolygonServices& planPolygonServices();

}  // namespace trlv
