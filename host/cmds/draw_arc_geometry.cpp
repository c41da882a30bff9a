// Arc construction for the ARC command.
#include "cmds/draw_arc_geometry.h"

#include <cmath>

#include "db/entities/entity_geometry.h"

namespace trlvhost {
namespace {

// Computes centre, radius and angles for arcs seen in plan; the angles, and the radii about a
// given centre, use x and y only. Results run counter-clockwise from startAngle to endAngle, so a
// clockwise request is met by swapping the two ends. The chord form reduces to the included-angle
// form. Input that defines no arc gives an empty optional.
double planAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
  return normalizeAngle(std::atan2(to.y - from.y, to.x - from.x));
}

double cross(const AcGePoint3d& o, const AcGePoint3d& a, const AcGePoint3d& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

std::optional<PlanArc> arcThroughPoints(const AcGePoint3d& start, const AcGePoint3d& second,
                                        const AcGePoint3d& end) {
  const AcGeCircArc3d circle(start, second, end);
  if (!circle.isValid()) return std::nullopt;
  PlanArc arc;
  arc.center = circle.center();
  arc.radius = circle.radius();
  // From (1,0) through (0,-1) to (-1,0) the product is -2, a clockwise turn, so the ends swap and
  // the arc runs from pi to 0 through the bottom.
  const bool counterClockwise = cross(start, second, end) > 0.0;
  const AcGePoint3d& from = counterClockwise ? start : end;
  const AcGePoint3d& to = counterClockwise ? end : start;
  arc.startAngle = planAngle(arc.center, from);
  arc.endAngle = planAngle(arc.center, to);
  return arc;
}

std::optional<PlanArc> arcStartCenterEnd(const AcGePoint3d& start, const AcGePoint3d& center,
                                         const AcGePoint3d& end) {
  const double radius = std::hypot(start.x - center.x, start.y - center.y);
  // end may lie at any distance from the centre, but on the centre it gives no direction.
  if (radius <= 0.0 || end.convert2d().isEqualTo(center.convert2d())) return std::nullopt;
  return PlanArc{center, radius, planAngle(center, start), planAngle(center, end)};
}

std::optional<PlanArc> arcStartCenterAngle(const AcGePoint3d& start, const AcGePoint3d& center,
                                           double included) {
  const double radius = std::hypot(start.x - center.x, start.y - center.y);
  if (radius <= 0.0 || included == 0.0) return std::nullopt;  // exact: no angle at all
  const double a = planAngle(center, start);
  const double b = normalizeAngle(a + included);
  // A start at 90 degrees turned by -90 gives b = 0, stored as 0 to 90.
  return included > 0.0 ? PlanArc{center, radius, a, b} : PlanArc{center, radius, b, a};
}

std::optional<PlanArc> arcStartCenterChord(const AcGePoint3d& start, const AcGePoint3d& center,
                                           double chord) {
  const double radius = std::hypot(start.x - center.x, start.y - center.y);
  // Beyond the diameter asin would get an argument above 1 and return NaN.
  if (radius <= 0.0 || std::fabs(chord) > 2.0 * radius || chord == 0.0) return std::nullopt;
  // A positive chord makes the minor arc, a negative one the major arc, counter-clockwise.
  const double minor = 2.0 * std::asin(std::fabs(chord) / (2.0 * radius));
  // With radius 1, chord 1 gives 60 degrees and chord -1 gives 300.
  return arcStartCenterAngle(start, center, chord > 0.0 ? minor : kTwoPi - minor);
}

}  // namespace trlvhost
