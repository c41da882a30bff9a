// Cross vault geometry: the arches, the groins and the faces of the webs.
#include "coverings/fullonly/cross_vault.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "coverings/fullonly/profile_sampling.h"

namespace trlv {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int kLeastArchSegments = 10;
constexpr double kBisectorReach = 100.0;
constexpr int kGroinEdgeHidden = 1;

AcGePoint2d plan(const Point3& p) { return {p.x, p.y}; }
AcGePoint2d plan(const AcGePoint3d& p) { return {p.x, p.y}; }

bool segmentsCross(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2) {
  Point3 at;
  return intersectHostLines(a1, a2, b1, b2, true, at);
}

// Where the horizontal line through p along the direction meets the vertical plane through
// q1 and q2; none when they run parallel.
std::optional<AcGePoint3d> meetGroin(const AcGePoint3d& p, const AcGeVector2d& direction, const Point3& q1,
                                     const Point3& q2) {
  AcGePoint2d at;
  if (!AcGeLine2d(plan(p), plan(p) + direction).intersectWith(AcGeLine2d(plan(q1), plan(q2)), at)) return std::nullopt;
  return AcGePoint3d(at.x, at.y, p.z);
}

struct GroinPoint {
  AcGePoint3d point;
  int plane = 0;  // 1 or 2
};

// The nearer of the two groin crossings of p (the second on a tie); none when either misses.
std::optional<GroinPoint> nearerGroin(const AcGePoint3d& p, const AcGeVector2d& direction,
                                      const std::array<Point3, 2>& groin1, const std::array<Point3, 2>& groin2) {
  auto on1 = meetGroin(p, direction, groin1[0], groin1[1]);
  auto on2 = meetGroin(p, direction, groin2[0], groin2[1]);
  if (!on1 || !on2) return std::nullopt;
  if (p.distanceTo(*on1) < p.distanceTo(*on2)) return GroinPoint{*on1, 1};
  return GroinPoint{*on2, 2};
}

AcGeVector2d unitTowards(const Point3& from, const Point3& to) { return (plan(to) - plan(from)).normal(); }

// The faces of the web over the side from b = vertices[v] to a = vertices[v + 1].
void addSideFaces(const std::array<Point3, 4>& vertices, int v, const Point3& centre, const CrossVaultShape& shape,
                  double chord, std::vector<CrossFace>& faces) {
  const Point3& b = vertices[v];
  const Point3& a = vertices[(v + 1) % 4];
  const std::array<Point3, 2> groin1 = {b, vertices[(v + 2) % 4]};
  const std::array<Point3, 2> groin2 = {a, vertices[(v + 3) % 4]};
  const AcGeVector2d web = (unitTowards(centre, b) * kBisectorReach + unitTowards(centre, a) * kBisectorReach) * 0.5;
  const std::vector<AcGePoint3d> arch = crossArch(b, a, shape, chord);
  for (std::size_t i = 0; i + 1 < arch.size(); ++i) {
    const AcGePoint3d& p = arch[i];
    const AcGePoint3d& q = arch[i + 1];
    auto onP = nearerGroin(p, web, groin1, groin2);
    auto onQ = nearerGroin(q, web, groin1, groin2);
    if (!onP || !onQ) continue;
    const bool corner = onP->plane != onQ->plane;
    if (corner) {
      const AcGePoint3d middle(centre.x, centre.y, onP->point.z);
      faces.push_back({{onP->point, onQ->point, middle, onP->point}, kGroinEdgeHidden, 3});
    }
    faces.push_back({{onP->point, onQ->point, q, p}, corner ? kGroinEdgeHidden : 0, 4});
  }
}

}  // namespace

CrossVertices checkCrossVertices(const std::array<Point3, 4>& p) {
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (samePoint(p[i], p[j], false)) return CrossVertices::SamePoints;
    }
  }
  if (segmentsCross(p[0], p[3], p[1], p[2]) || segmentsCross(p[0], p[1], p[2], p[3]) ||
      !segmentsCross(p[0], p[2], p[1], p[3])) {
    return CrossVertices::Butterfly;
  }
  return CrossVertices::Valid;
}

std::vector<AcGePoint3d> crossArch(const Point3& b, const Point3& a, const CrossVaultShape& shape, double chord) {
  const double m = (pi - shape.angle * pi / 180.0) / 2.0;
  const double half = distance2d(a, b) / 2.0;
  const double across = half / std::cos(m);
  const double up = std::fabs(m) < EPS ? shape.rise : shape.rise / (1.0 - std::sin(m));
  EllipseArc arc;
  if (up < across) {
    arc.majorAxis = AcGeVector3d(across, 0.0, 0.0);
    arc.ratio = up / across;
    arc.startParam = m;
    arc.endParam = pi - m;
  } else {
    arc.majorAxis = AcGeVector3d(0.0, up, 0.0);
    arc.ratio = across / up;
    arc.startParam = 1.5 * pi + m;
    arc.endParam = 2.5 * pi - m;
  }
  int segments = kLeastArchSegments;
  if (chord > 0.0) segments = std::max(segments, static_cast<int>((up + across) / 4.0 * (pi - 2.0 * m) / chord));
  // The sampled arch runs in plan from (+x, y0) to (-x, y0): turned to run from b towards a
  // and stood up, its plan y above y0 becomes the height above the springing.
  const PointList sampled = sampleEllipseProfile(nullptr, arc, segments);
  const AcGeVector2d u = unitTowards(b, a);
  const double x0 = sampled->point.x, y0 = sampled->point.y;
  std::vector<AcGePoint3d> points;
  for (const PointNode* p = sampled.get(); p != nullptr; p = p->next) {
    double along = x0 - p->point.x;
    points.emplace_back(b.x + u.x * along, b.y + u.y * along, shape.baseElevation + p->point.y - y0);
  }
  return points;
}

std::vector<CrossFace> crossVaultFaces(const std::array<Point3, 4>& vertices, const CrossVaultShape& shape,
                                       double chord) {
  Point3 centre;
  std::vector<CrossFace> faces;
  if (!intersectHostLines(vertices[0], vertices[2], vertices[1], vertices[3], true, centre)) return faces;
  for (int v = 0; v < 4; ++v) addSideFaces(vertices, v, centre, shape, chord, faces);
  return faces;
}

}  // namespace trlv
