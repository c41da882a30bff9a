// Section profiles of vaults as plan points.
#include "coverings/fullonly/profile_sampling.h"

#include <cmath>
#include <numbers>

#include "dbapi.h"

namespace trlv {
namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

// The list gives up its head for the call because appendPoint takes the head's address and can
// replace it; the reset takes ownership back, so the points are held by the list again afterwards.
void appendPlan(PointList& list, double x, double y) {
  PointNode* head = list.release();
  appendPoint(&head, Point3{x, y, 0.0}, kEdgeStraight, 0, 0);
  list.reset(head);
}

// The sweep from `from` to `to` counter-clockwise, in (0, 2 pi]: equal angles are a full turn.
double sweepOf(double from, double to) {
  // fmod keeps the sign of the difference, so a sweep through angle 0 comes out negative: from 3
  // pi / 2 to pi / 2 gives -pi, and one turn added makes it pi.
  double sweep = std::fmod(to - from, kFullTurn);
  if (sweep <= 0.0) sweep += kFullTurn;
  return sweep;
}

}  // namespace

// The division by n needs n of at least 1, here and in the two samplers below. Both end points are
// included, and z is dropped.
PointList sampleLineProfile(const Point3& start, const Point3& end, int n) {
  const bool startFirst = start.x <= end.x;
  const Point3& from = startFirst ? start : end;
  const Point3& to = startFirst ? end : start;
  PointList list;
  for (int k = 0; k <= n; ++k) {
    double f = static_cast<double>(k) / n;
    appendPlan(list, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
  }
  return list;
}

PointList sampleArcProfile(const ArcData& arc, int n) {
  const double sweep = sweepOf(arc.startAngle, arc.endAngle);
  PointList list;
  for (int k = 0; k <= n; ++k) {
    // Starting at the end angle makes an upper arc run towards larger x, as a line profile does:
    // with angles 0 to pi and n = 2 the points lie at pi, pi / 2 and 0.
    double angle = arc.endAngle - sweep * k / n;
    appendPlan(list, arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle));
  }
  return list;
}

PointList sampleEllipseProfile(const AcDbEllipse* ellipse, const EllipseArc& arc, int n) {
  EllipseArc used = arc;
  if (ellipse != nullptr) {
    // The sampling formula works in the ellipse's parameter, which differs from the geometric
    // angle once the axes are unequal, so the host's angles are converted first.
    used = {ellipse->center(), ellipse->normal(), ellipse->majorAxis(), ellipse->radiusRatio(),
            ellipse->paramAtAngle(ellipse->startAngle()), ellipse->paramAtAngle(ellipse->endAngle())};
    // Keeps the end above the start, so that t rises steadily: 3 pi / 2 to pi / 2 becomes 3 pi / 2
    // to 5 pi / 2. Data passed without a host is used as it stands.
    used.endParam = used.startParam + sweepOf(used.startParam, used.endParam);
  }
  const AcGeVector3d minor = used.normal.crossProduct(used.majorAxis) * used.ratio;
  PointList list;
  for (int k = 0; k <= n; ++k) {
    double t = used.startParam + (used.endParam - used.startParam) * k / n;
    AcGePoint3d p = used.centre + used.majorAxis * std::cos(t) + minor * std::sin(t);
    appendPlan(list, p.x, p.y);
  }
  if (ellipse != nullptr) list.reset(reversePoints(list.release()));
  return list;
}

}  // namespace trlv
