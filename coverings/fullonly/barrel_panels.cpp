// The panels of a barrel vault: the ruled surface between the two sections ended on the two
// cut planes, and the extrados of each panel at the vault's thickness.
#include <cmath>
#include <numbers>

#include "core/geometry/tolerance.h"
#include "coverings/fullonly/barrel_vault.h"

namespace trlv {
namespace {

constexpr double kUprightLength = 100.0;

AcGePoint3d at(const Point3& p, double z) { return {p.x, p.y, z}; }
AcGePoint3d ge(const Point3& p) { return {p.x, p.y, p.z}; }

bool nearlySame(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) <= drawingTolerance; }

// Where the line through p and q crosses the plane; false when p and q coincide or the line
// runs parallel to the plane.
bool crossing(const Point3& p, const Point3& q, const AcGePlane& plane, AcGePoint3d& out) {
  if (nearlySame(ge(p), ge(q))) return false;
  return plane.intersectWith(AcGeLine3d(ge(p), ge(q)), out);
}

// The unit vector in the cut plane perpendicular to the edge, on the outer side of the vault:
// the side the section's up direction lies on where the edge runs across the vault.
AcGeVector3d outward(const AcGeVector3d& edge, const AcGePlane& plane, const AcGeVector3d& across) {
  const AcGeVector3d side = AcGeVector3d::kZAxis.crossProduct(across);
  AcGeVector3d normal = plane.normal();
  if (normal.dotProduct(side) < 0.0) normal = -normal;
  return edge.crossProduct(normal).normal();
}

AcGeVector3d bisector(const AcGeVector3d& a, const AcGeVector3d& b) { return (a + b).normal(); }

}  // namespace

BarrelCutPlanes CVOLTEBOTTE::cutPlanes() const {
  const Point3& s1 = m_sectionEnds[0][0];
  const Point3& s2 = m_sectionEnds[0][1];
  const double axisAngle = std::atan2(axis[1].y - axis[0].y, axis[1].x - axis[0].x);
  double turn = std::atan2(s2.y - s1.y, s2.x - s1.x) - axisAngle;
  if (turn < 0.0) turn += 2.0 * std::numbers::pi;
  const double sign = turn < std::numbers::pi ? -1.0 : 1.0;
  const double turns[2] = {sign * rotation1, -sign * rotation2};
  const double elevations[2] = {line1StartZ, line1EndZ};
  BarrelCutPlanes cut;
  for (int k = 0; k < 2; ++k) {
    const AcGePoint3d first = at(m_sectionEnds[k][0], elevations[k]);
    const AcGePoint3d second = at(m_sectionEnds[k][1], elevations[k]);
    AcGeVector3d upright(0.0, 0.0, kUprightLength);
    upright.rotateBy(turns[k] * std::numbers::pi / 180.0, first - second);
    cut.planes[k] = AcGePlane(first, second, first + upright);
    cut.across[k] = (second - first).normal();
  }
  return cut;
}

std::vector<BarrelPanel> CVOLTEBOTTE::panels(const BarrelCutPlanes& cut) const {
  std::vector<BarrelPanel> result;
  const PointNode* g = section1.get();
  const PointNode* f = section2.get();
  for (; g != nullptr && f != nullptr && g->next != nullptr && f->next != nullptr; g = g->next, f = f->next) {
    if (nearlySame(ge(g->point), ge(f->point))) continue;
    BarrelPanel panel;
    auto& [a, b, c, d] = panel.corners;
    if (crossing(g->point, f->point, cut.planes[0], a) && crossing(g->point, f->point, cut.planes[1], b) &&
        crossing(g->next->point, f->next->point, cut.planes[1], c) &&
        crossing(g->next->point, f->next->point, cut.planes[0], d)) {
      result.push_back(panel);
    }
  }
  return result;
}

std::array<AcGePoint3d, 4> offsetPanel(const std::vector<BarrelPanel>& panels, std::size_t i,
                                       double thickness, const BarrelCutPlanes& cut) {
  // Edge normals in plane 1 (edge A-D) and plane 2 (edge B-C) of a panel.
  auto normals = [&](const BarrelPanel& p) {
    const auto& [a, b, c, d] = p.corners;
    return std::array<AcGeVector3d, 2>{outward(d - a, cut.planes[0], cut.across[0]),
                                       outward(c - b, cut.planes[1], cut.across[1])};
  };
  const auto& [a, b, c, d] = panels[i].corners;
  const std::array<AcGeVector3d, 2> own = normals(panels[i]);
  std::array<AcGeVector3d, 2> before = own, after = own;
  if (i > 0 && nearlySame(panels[i - 1].corners[3], a)) {
    const auto previous = normals(panels[i - 1]);
    before = {bisector(own[0], previous[0]), bisector(own[1], previous[1])};
  }
  if (i + 1 < panels.size() && nearlySame(panels[i + 1].corners[0], d)) {
    const auto next = normals(panels[i + 1]);
    after = {bisector(own[0], next[0]), bisector(own[1], next[1])};
  }
  return {a + before[0] * thickness, b + before[1] * thickness, c + after[1] * thickness, d + after[0] * thickness};
}

}  // namespace trlv
