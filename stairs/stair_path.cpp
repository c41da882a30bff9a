// The pieces of the stair definition path: their sides, mitres and riser lines.
#include "stairs/stair_path.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// The height is dropped: every point made here lies at z = 0.
Point3 polar(const Point3& p, double angle, double d) {
  return {p.x + d * std::cos(angle), p.y + d * std::sin(angle), 0};
}

double angleOf(const Point3& from, const Point3& to) { return vectorAngle(to.y - from.y, to.x - from.x); }

// The crossing of the infinite lines, in plan.
bool crossLines(const Point3 a[2], const Point3 b[2], Point3& out) {
  return intersectLines2d(a[0], a[1], b[0], b[1], out, drawingGeTol, false);
}

// Of the meetings of the line with the side's circle, the one nearer to the reference.
bool crossCircle(const Point3 line[2], const Point3 arc[2], const Point3& reference, Point3& out) {
  Point3 p1, p2;
  // A line that misses the circle returns false and leaves out untouched, so the joins keep both
  // pieces as they were.
  if (!intersectLineCircle(line[0], line[1], arc[0], arc[1].x, p1, p2)) return false;
  out = distance2d(p1, reference) <= distance2d(p2, reference) ? p1 : p2;
  out.z = 0;
  return true;
}

void joinStraights(Point3 previous[2], Point3 head[2]) {
  Point3 at;
  // Sides that do not cross, such as parallel ones, are not mitred: the new side just starts where
  // the previous one ends.
  if (crossLines(previous, head, at)) {
    previous[1] = head[0] = at;
  } else {
    head[0] = previous[1];
  }
}

// A new arc after a straight: the straight side ends on the arc's circle, and the arc's
// angle at its walking start takes that point.
void joinArcAfterStraight(Point3 line[2], Point3 arc[2], bool ccw) {
  Point3 at;
  // The arc's walking start is its start angle (y) when counter-clockwise and its end angle (z)
  // when clockwise.
  if (!crossCircle(line, arc, line[1], at)) return;
  line[1] = at;
  (ccw ? arc[1].y : arc[1].z) = angleOf(arc[0], at);
}

void joinStraightAfterArc(Point3 arc[2], Point3 line[2], bool ccw) {
  Point3 at;
  // The mirror case: the walk leaves the arc at z when counter-clockwise and at y when clockwise.
  if (!crossCircle(line, arc, line[0], at)) return;
  line[0] = at;
  (ccw ? arc[1].z : arc[1].y) = angleOf(arc[0], at);
}

// Notes how many riser lines the flight asks for; true when it may have them.
bool withinRiserBound(StairPathSegment& s, double asked) {
  // A comparison with NaN is false, so such a tread is refused as well; it is noted as infinite. A
  // tread of 0 divides to infinity and is refused too, before a loop with no advance can start.
  s.askedRisers = std::isnan(asked) ? HUGE_VAL : asked;
  return asked <= kMaxFlightRisers;
}

void straightRisers(StairPathSegment& s, double tread) {
  const Point3 *a = s.side1, *b = s.side2;
  // Mitring can shrink a side to nothing, which leaves no room for risers.
  if (distance2d(a[0], a[1]) < kStairPathEpsilon || distance2d(b[0], b[1]) < kStairPathEpsilon) return;
  // The common part of the sides, measured on side 2.
  auto onSide1 = [&](const Point3& p) {
    Point3 foot;
    perpendicularFoot(p, a[0], a[1], foot);
    return isPointOnSegment2d(foot, a[0], a[1], drawingTolerance);
  };
  // An end of side 2 that does not project onto side 1 is pulled back to the projection of side
  // 1's end. If side 2 runs from 0 to 100 and side 1 only to 80, the risers stop at 80.
  Point3 from = b[0], to = b[1];
  if (!onSide1(b[0])) perpendicularFoot(a[0], b[0], b[1], from);
  if (!onSide1(b[1])) perpendicularFoot(a[1], b[0], b[1], to);
  double theta = angleOf(b[0], b[1]);
  double common = distance2d(from, to);
  // A start line already in the list stands for position 0, so counting goes on from 1.
  int k = s.risers.empty() ? 0 : 1;
  // With 100 in common and a tread of 30 this is floor(3.33) + 1 = 4 risers, at 0, 30, 60 and 90,
  // or 3 when the start line is there.
  if (!withinRiserBound(s, std::floor((common + drawingTolerance) / tread) + 1 - k)) return;
  // The tolerance keeps a riser that falls exactly on the end despite rounding.
  for (double d = k * tread; d <= common + drawingTolerance; d += tread) {
    Point3 p = polar(from, theta, d);
    // Uses the stored width, which placeStraight does not set, so it must be filled in beforehand.
    s.risers.push_back({p, polar(p, theta - piValue / 2, s.width)});
  }
}

// The counter-clockwise range from a to b, b brought above a.
void commonRange(const StairPathSegment& s, double& from, double& to) {
  double a1 = s.side1[1].y, b1 = a1 + angleSweep(s.side1[1].y, s.side1[1].z);
  double a2 = s.side2[1].y, b2 = a2 + angleSweep(s.side2[1].y, s.side2[1].z);
  while (a2 < a1 - piValue) a2 += 2 * piValue, b2 += 2 * piValue;
  while (a2 > a1 + piValue) a2 -= 2 * piValue, b2 -= 2 * piValue;
  // Mitred sides may begin and end at different angles, and only the overlap takes risers. In
  // degrees, 350 to 80 becomes 350 to 440 and 10 to 80 becomes 370 to 440, so the range is 370 to
  // 440. Without an overlap, to falls below from and arcRisers adds nothing.
  from = std::fmax(a1, a2);
  to = std::fmin(b1, b2);
}

void radialLine(StairPathSegment& s, double angle) {
  // Side 2 comes first, as in straightRisers.
  s.risers.push_back({polar(s.side2[0], angle, s.side2[1].x), polar(s.side1[0], angle, s.side1[1].x)});
}

void arcRisers(StairPathSegment& s, double tread) {
  double step = ArcTreadAngle(s, tread);
  // ArcTreadAngle gives 0 for a tread that does not fit; written this way the test stops NaN as
  // well.
  if (!(step > kStairPathEpsilon)) return;
  double from = 0, to = 0;
  commonRange(s, from, to);
  int k = s.risers.empty() ? 0 : 1;
  if (!withinRiserBound(s, std::floor((to - from + kStairPathEpsilon) / step) + 1 - k)) return;
  for (int i = k;; ++i) {
    // Counts from the walking start: upwards from the low angle when counter-clockwise, downwards
    // from the high one when clockwise.
    double angle = s.counterclockwise ? from + i * step : to - i * step;
    if (angle < from - kStairPathEpsilon || angle > to + kStairPathEpsilon) break;
    radialLine(s, angle);
  }
}

}  // namespace

double ArcTreadAngle(const StairPathSegment& s, double tread) {
  double mean = (s.side1[1].x + s.side2[1].x) / 2;
  // Half the chord over the radius is the sine of half the angle: a tread of 30 on a mean radius
  // of 100 gives 2 * asin(0.15), about 0.301 radians. A ratio above 1 means a tread longer than
  // the diameter, and a mean of 0 is caught by the next test.
  double ratio = (tread / 2) / mean;
  if (!(mean > 0) || ratio > 1) return 0;
  return 2 * std::asin(ratio);
}

void placeStraight(StairPathSegment& s, const Point3& end, int alignment, double width) {
  s.kind = 0;
  double theta = angleOf(s.start, end);
  // The share of the width to the right of the path. Aligned left, the path runs along side 2 and
  // the whole width lies to its right.
  double right = alignment == kAlignLeft ? width : alignment == kAlignCenter ? width / 2 : 0;
  double left = width - right;
  s.side1[0] = polar(s.start, theta - piValue / 2, right);
  s.side1[1] = polar(end, theta - piValue / 2, right);
  s.side2[0] = polar(s.start, theta + piValue / 2, left);
  s.side2[1] = polar(end, theta + piValue / 2, left);
}

void setArcRadii(StairPathSegment& s, double r, int alignment, double width) {
  // Here inner is the share to the left of the path, whichever way the arc turns. With r = 200,
  // width 100 and centre alignment, counter-clockwise gives 150 for side 2 and 250 for side 1;
  // clockwise swaps them. The results can be 0 or less, so the callers check them.
  double inner = alignment == kAlignLeft ? 0 : alignment == kAlignCenter ? width / 2 : width;
  double outer = width - inner;
  // Counter-clockwise the left side (2) is inside; clockwise the right side (1) is.
  if (s.counterclockwise) {
    s.side2[1].x = r - inner;
    s.side1[1].x = r + outer;
  } else {
    s.side2[1].x = r + inner;
    s.side1[1].x = r - outer;
  }
}

bool placeArcThrough(StairPathSegment& s, const Point3& second, const Point3& third, int alignment,
                     double width) {
  const Point3& a = s.start;
  if (distance2d(a, second) < kStairPathEpsilon || distance2d(second, third) < kStairPathEpsilon ||
      distance2d(a, third) < kStairPathEpsilon || collinear3(a, second, third, drawingTolerance)) {
    return false;
  }
  // The centre: the crossing of the perpendicular bisectors of start-second and second-third.
  Point3 m1{(a.x + second.x) / 2, (a.y + second.y) / 2, 0}, m2{(second.x + third.x) / 2, (second.y + third.y) / 2, 0};
  Point3 b1[2] = {m1, polar(m1, angleOf(a, second) + piValue / 2, 1)};
  Point3 b2[2] = {m2, polar(m2, angleOf(second, third) + piValue / 2, 1)};
  Point3 centre;
  if (!crossLines(b1, b2, centre)) return false;
  // The second point to the right of the chord start-third turns the walk counter-clockwise.
  double cross = (third.x - a.x) * (second.y - a.y) - (third.y - a.y) * (second.x - a.x);
  // Built on a copy, so that a refusal further down leaves the piece unchanged.
  StairPathSegment placed = s;
  placed.kind = 1;
  // From (0, 0) to (10, 0) by way of (5, -5) the cross product is -50, so the arc turns
  // counter-clockwise.
  placed.counterclockwise = cross < 0;
  double from = angleOf(centre, a), to = angleOf(centre, third);
  // The angles are stored counter-clockwise in either case, so a clockwise walk swaps them.
  Point3 angles = placed.counterclockwise ? Point3{0, from, to} : Point3{0, to, from};
  placed.side1[0] = placed.side2[0] = centre;
  placed.side1[1] = placed.side2[1] = angles;
  setArcRadii(placed, distance2d(centre, third), alignment, width);
  // An arc tighter than the share of the width on its inside would have no inner side and is
  // refused.
  if (placed.side1[1].x <= 0 || placed.side2[1].x <= 0) return false;
  s = placed;
  return true;
}

bool placeArcSweep(StairPathSegment& s, const Point3& centre, double sweep, int alignment, double width) {
  // The turning sense is taken from the piece, not from the sweep, so counterclockwise must
  // already match the sign of the sweep.
  if (std::fabs(sweep) < kStairPathEpsilon) return false;
  StairPathSegment placed = s;
  placed.kind = 1;
  double from = angleOf(centre, s.start);
  // Going through sine and cosine brings the sum back into the range that vectorAngle gives.
  double to = vectorAngle(std::sin(from + sweep), std::cos(from + sweep));
  Point3 angles = placed.counterclockwise ? Point3{0, from, to} : Point3{0, to, from};
  placed.side1[0] = placed.side2[0] = centre;
  placed.side1[1] = placed.side2[1] = angles;
  setArcRadii(placed, distance2d(centre, s.start), alignment, width);
  if (placed.side1[1].x <= 0 || placed.side2[1].x <= 0) return false;
  s = placed;
  return true;
}

void joinWithPrevious(StairPathSegment& previous, StairPathSegment& head) {
  // Two arcs in a row match no branch and keep their sides. The other cases move the end of the
  // previous piece too, so riser lines built earlier for either piece no longer fit its sides.
  if (previous.kind == 0 && head.kind == 0) {
    joinStraights(previous.side1, head.side1);
    joinStraights(previous.side2, head.side2);
  } else if (previous.kind == 0) {
    joinArcAfterStraight(previous.side1, head.side1, head.counterclockwise);
    joinArcAfterStraight(previous.side2, head.side2, head.counterclockwise);
  } else if (head.kind == 0) {
    joinStraightAfterArc(previous.side1, head.side1, previous.counterclockwise);
    joinStraightAfterArc(previous.side2, head.side2, previous.counterclockwise);
  }
}

void buildRisers(StairPathSegment& s, double tread, bool first) {
  s.risers.clear();
  s.askedRisers = 0;
  // The start line must go in before the others: the helpers see from the non-empty list that
  // position 0 is taken.
  if (first) {
    if (s.kind == 0) {
      s.risers.push_back({s.side1[0], s.side2[0]});
    } else {
      radialLine(s, s.counterclockwise ? s.side2[1].y : s.side2[1].z);
    }
  }
  // A landing has a tread of -1 and keeps at most the start line.
  if (tread < 0) return;
  if (s.kind == 0) straightRisers(s, tread);
  else arcRisers(s, tread);
}

double walkingRadius(const StairPathSegment& s, int alignment) {
  if (alignment == kAlignLeft) return s.side2[1].x;
  if (alignment == kAlignRight) return s.side1[1].x;
  // Undoes setArcRadii: centred, the two sides lie half a width either side of the path, so their
  // mean is the path's radius.
  return (s.side1[1].x + s.side2[1].x) / 2;
}

void arcExit(StairPathSegment& s, int alignment, Point3& next) {
  // The walk leaves at the end angle when counter-clockwise and at the start angle when clockwise.
  // Side 2's angle is taken, which a mitre may have moved away from side 1's.
  s.endAngle = s.counterclockwise ? s.side2[1].z : s.side2[1].y;
  next = polar(s.side2[0], s.endAngle, walkingRadius(s, alignment));
}

}  // namespace trlv
