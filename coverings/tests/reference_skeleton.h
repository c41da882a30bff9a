// The reference of the hip roof tests: the interior straight skeleton of an outside geometry
// library (CGAL), linked into the tests only. Each arc is a ridge, hip or valley of the roof
// of one common slope: its plan ends, each at the height the slope gives its skeleton time.
#pragma once

#include <utility>
#include <vector>

#include "core/geometry/point3.h"

namespace trlv::test {

struct ReferenceArc {
  Point3 a, b;
  // The two eave edges whose faces the arc divides lie on one line, the same way round: the
  // faces are one plane, and the arc is no edge of the roof.
  bool betweenCoplanarFaces = false;
};

// polygon: simple, counter-clockwise, at one elevation; slope in percent.
std::vector<ReferenceArc> referenceSkeleton(const std::vector<Point3>& polygon, double slope);

}  // namespace trlv::test
