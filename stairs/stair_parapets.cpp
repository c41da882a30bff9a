// The 2D parapet bands along the stair's sides, collected on the scratch list of one side.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "stairs/stair_geometry.h"
#include "stairs/stair_plan_internal.h"

namespace trlv {

namespace {

constexpr int kParapetLine = 4;
constexpr int kParapetArc = -4;

// The sign of the code tells the two apart; 0 counts as an arc.
bool isArc(const StairPlanCurve& c) { return c.code <= 0; }

// The walking end (or start) of a curve: its angle field for an arc.
double& arcEndAngle(StairPlanCurve& c, bool end) {
  // An arc keeps its start angle in p2.y and its end angle in p2.z, counter-clockwise. A clockwise
  // walk begins at the end angle, so its end is p2.y.
  bool atEndAngle = c.startsAtStartAngle == end;
  return atEndAngle ? c.p2.z : c.p2.y;
}

// The previous curve's end and the new curve's start meet.
void join(StairPlanCurve& previous, StairPlanCurve& next) {
  if (!isArc(previous) && !isArc(next)) {
    Point3 x;
    // Without a crossing, as with parallel lines, both curves keep their own ends.
    if (intersectHostLines(previous.p1, previous.p2, next.p1, next.p2, false, x)) {
      x.z = 0.0;
      previous.p2 = x;
      next.p1 = x;
    }
    return;
  }
  // Two arcs in a row are left as they are.
  if (isArc(previous) && isArc(next)) return;
  StairPlanCurve& line = isArc(previous) ? next : previous;
  StairPlanCurve& arc = isArc(previous) ? previous : next;
  Point3& lineEnd = isArc(previous) ? line.p1 : line.p2;
  Point3 o1, o2, x;
  if (!intersectLineCircle(line.p1, line.p2, arc.p1, arc.p2.x, o1, o2)) return;
  // A line can meet the circle twice; the meeting nearer to the line's own end is the corner.
  nearerPoint(lineEnd, o1, o2, x);
  x.z = 0.0;
  lineEnd = x;
  // The arc's angle is moved to the same point, at its walking end if it comes first and at its
  // start otherwise.
  arcEndAngle(arc, isArc(previous)) = planAngle(arc.p1, x);
}

}  // namespace

void addParapetLine(CSCALA& model, const StairDefinitionElement& e, double thickness,
                    bool sideIsB) {
  StairPlanCurve c;
  if (e.kind != 1) {
    // A side this short adds no curve, so the next one joins the curve before it.
    if (distance2d(e.Q1, e.Q2) < drawingTolerance) return;
    double turn = planAngle(e.Q1, e.Q2) + (sideIsB ? piValue / 2.0 : -piValue / 2.0);
    c.code = kParapetLine;
    polarPoint(e.Q1, turn, thickness, c.p1);
    polarPoint(e.Q2, turn, thickness, c.p2);
  } else {
    Point3 atStart, atEnd;
    polarPoint(e.P1, e.P2.y, e.P2.x, atStart);
    polarPoint(e.P1, e.P2.z, e.P2.x, atEnd);
    // Side B lies to the left of the walk. Counter-clockwise that is the inside, so radius 100
    // with thickness 10 gives 90 for B and 110 for the other side; clockwise it is reversed.
    bool grows = sideIsB ? samePoint(e.Q1, atEnd, false) : samePoint(e.Q1, atStart, false);
    c.code = kParapetArc;
    c.p1 = e.P1;
    c.p2 = {e.P2.x + (grows ? thickness : -thickness), e.P2.y, e.P2.z};
    c.startsAtStartAngle = samePoint(e.Q1, atStart, false);
  }
  // The join moves the end of the stored curve too, so sides must be added in walking order.
  if (!model.scratchPlan.empty()) join(model.scratchPlan.back(), c);
  model.scratchPlan.push_back(c);
}

void trimParapetLines(CSCALA& model, const Point3* cut1, const Point3* cut2) {
  const Point3* cut = cut1 != nullptr ? cut1 : cut2;
  // Searches from the last curve back and trims only the first one that the cut crosses.
  for (auto it = model.scratchPlan.rbegin(); it != model.scratchPlan.rend(); ++it) {
    StairPlanCurve& c = *it;
    Point3 x1, x2;
    if (!isArc(c)) {
      if (!crossesSegment(c.p1, c.p2, cut, x1)) continue;
      if (cut1 != nullptr && cut2 != nullptr) {
        // Copied before c.p1 moves: lower keeps the part up to the first cut and c the part from
        // the second.
        StairPlanCurve lower{c.code, c.p1, x1, false};
        if (crossesSegment(c.p1, c.p2, cut2, x2)) c.p1 = x2;
        // The base of the next reverse iterator points at c itself, so lower goes just before it.
        // The insertion can invalidate c and it, hence the return below.
        model.scratchPlan.insert(std::next(it).base(), lower);
      } else if (cut1 != nullptr) {
        c.p2 = x1;
      } else {
        c.p1 = x1;
      }
      return;
    }
    ArcData arc = curveArc(c);
    bool ccw = c.startsAtStartAngle;
    // Each part is trimmed on its own copy, because the second cut needs the whole arc again.
    ArcData before = arc;
    if (!trimArcAtLine(cut, before, 2, ccw)) continue;
    if (cut1 != nullptr && cut2 != nullptr) {
      StairPlanCurve lower = c;
      setCurveArc(lower, before);
      ArcData after = arc;
      if (trimArcAtLine(cut2, after, 1, ccw)) setCurveArc(c, after);
      model.scratchPlan.insert(std::next(it).base(), lower);
    } else if (cut1 != nullptr) {
      setCurveArc(c, before);
    } else {
      ArcData after = arc;
      trimArcAtLine(cut, after, 1, ccw);
      setCurveArc(c, after);
    }
    return;
  }
}

}  // namespace trlv
