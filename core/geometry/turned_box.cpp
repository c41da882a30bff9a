// A box in plan turned to the main direction of a set of points.
#include "core/geometry/turned_box.h"

#include <algorithm>
#include <cmath>

namespace trlv {

namespace {

// The round-off of the projections, at build and at a query, stays far below this share of
// the coordinates involved; the distance is lowered by it so as never to pass a point's.
constexpr double kRoundOffShare = 1e-12;

}  // namespace

TurnedBox TurnedBox::around(const std::vector<Point3>& points, const int* ids, int count) {
  TurnedBox box;
  for (int i = 0; i < count; ++i) {
    box.cx += points[ids[i]].x;
    box.cy += points[ids[i]].y;
  }
  box.cx /= count;
  box.cy /= count;
  double sxx = 0.0, syy = 0.0, sxy = 0.0;
  for (int i = 0; i < count; ++i) {
    double dx = points[ids[i]].x - box.cx, dy = points[ids[i]].y - box.cy;
    sxx += dx * dx;
    syy += dy * dy;
    sxy += dx * dy;
  }
  const double axis = 0.5 * std::atan2(2.0 * sxy, sxx - syy);
  box.ux = std::cos(axis);
  box.uy = std::sin(axis);
  for (int i = 0; i < count; ++i) {
    double dx = points[ids[i]].x - box.cx, dy = points[ids[i]].y - box.cy;
    double u = dx * box.ux + dy * box.uy, v = dy * box.ux - dx * box.uy;
    box.minU = i == 0 ? u : std::min(box.minU, u);
    box.maxU = i == 0 ? u : std::max(box.maxU, u);
    box.minV = i == 0 ? v : std::min(box.minV, v);
    box.maxV = i == 0 ? v : std::max(box.maxV, v);
  }
  box.size = std::max({-box.minU, box.maxU, -box.minV, box.maxV});
  return box;
}

double TurnedBox::distanceBelow(const Point3& p) const {
  double dx = p.x - cx, dy = p.y - cy;
  double u = dx * ux + dy * uy, v = dy * ux - dx * uy;
  double du = std::max({0.0, minU - u, u - maxU});
  double dv = std::max({0.0, minV - v, v - maxV});
  double slack = kRoundOffShare * (std::fabs(dx) + std::fabs(dy) + size);
  double below = std::sqrt(du * du + dv * dv) - slack;
  return below > 0.0 ? below : 0.0;  // also for NaN
}

}  // namespace trlv
