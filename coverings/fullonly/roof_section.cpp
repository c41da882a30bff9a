// The section of a covering by a horizontal plane.
#include "coverings/fullonly/roof_section.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "geapi.h"

namespace trlv {
namespace {

struct Crossing {
  double along;  // position along the cut line
  Point3 point;
};

// The point where the edge v-w reaches the height, when it crosses it; a horizontal edge
// lies in the plane or beside it and gives none.
bool edgeCrossing(const Point3& v, const Point3& w, double height, Point3& at) {
  if (std::fabs(w.z - v.z) < EPS) return false;
  const double t = (height - v.z) / (w.z - v.z);
  at = {v.x + t * (w.x - v.x), v.y + t * (w.y - v.y), height};
  return isPointOnSegment(at, v, w);
}

std::vector<Crossing> orderedCrossings(double height, const CoveringPlane& covering, double dx, double dy) {
  std::vector<Crossing> crossings;
  for (PointNode* v = covering.outline; v != nullptr; v = v->next) {
    Point3 at;
    if (!edgeCrossing(v->point, nextVertex(covering.outline, v)->point, height, at)) continue;
    const bool seen = std::any_of(crossings.begin(), crossings.end(),
                                  [&](const Crossing& c) { return samePoint(c.point, at, true); });
    if (!seen) crossings.push_back({at.x * dx + at.y * dy, at});
  }
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& a, const Crossing& b) { return a.along < b.along; });
  return crossings;
}

}  // namespace

std::vector<Chord> coveringSectionPieces(double height, const CoveringPlane& covering) {
  std::vector<Chord> pieces;
  const double across = std::hypot(covering.a, covering.b);
  // A plane whose normal is vertical within the host's tolerance is parallel to the cut.
  if (across <= AcGeContext::gTol.equalVector() || covering.outline == nullptr) return pieces;
  const std::vector<Crossing> crossings = orderedCrossings(height, covering, covering.b / across, -covering.a / across);
  bool open = false;
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    const Point3& a = crossings[i].point;
    const Point3& b = crossings[i + 1].point;
    const Point3 middle = {(a.x + b.x) / 2, (a.y + b.y) / 2, height};
    const bool inside = pointInPolygon(middle, covering.outline, kBoundaryRayTest) == 1;
    if (inside && open) pieces.back().second = b;
    if (inside && !open) pieces.push_back({a, b});
    open = inside;
  }
  return pieces;
}

}  // namespace trlv
