// The plan representations: the cut lines, the tread lines and the side outlines.
#include "stairs/stair_plan.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "stairs/stair_geometry.h"
#include "stairs/stair_plan_internal.h"
#include "uiapi.h"

namespace trlv {

namespace {

// Builds the plan lists of a stair by cutting its treads and its two sides at a pair of slanted
// lines. planCutLines chooses the cut tread, derives both lines and runs DrawStairPlanCut for the
// start list and, when the arrival lies higher, for the arrival list. That function draws the cut
// lines, the treads, the sides with their parapets and the walking line, in this order. The curves
// pass through addPlanCurve, which drops tiny ones and prepends the rest, so the last one drawn
// comes first in its list. Parapet curves wait in the model's scratch list until their side is
// finished.
constexpr int kTreadSlot = 1;
constexpr int kAboveCutSlot = 2;
constexpr int kOutlineSlot = 4;
// A parapet thinner than this many tolerances is not drawn.
constexpr double kParapetFactor = 1000.0;

// The thicknesses of one representation: left on sideA, right on sideB.
struct SideThickness {
  double left, right;
};

SideThickness thicknessOf(const CSCALA& model, bool toStart) {
  return toStart ? SideThickness{model.parapetLeftStart, model.parapetRightStart}
                 : SideThickness{model.parapetLeftArrival, model.parapetRightArrival};
}

// A tread's ends on the sides, EA and EB (its own points when a side does not hold them).
void treadEnds(const CSCALA& model, const StairDefinitionElement& t, Point3& ea, Point3& eb) {
  Point3 l[2] = {t.P1, t.P2};
  ea = t.P1;
  eb = t.P2;
  findSideElementAt(model.sideA, 0, l, ea);
  findSideElementAt(model.sideB, 1, l, eb);
  ea.z = eb.z = 0.0;
}

// Draws the tread a-b: whole when it crosses neither cut line given (and whole is asked), the
// piece below the lower cut line and the piece above the upper one.
void drawTread(CSCALA& model, bool toStart, const Point3& a, const Point3& b, int slot,
               const Point3* lower, const Point3* upper, bool whole) {
  // The sign tells which way the cut line leans against the tread. At a slope of 30 degrees the
  // product is about 0.43 and the line climbs towards b, so the piece below it runs from the
  // crossing to b, and the piece above the upper line from the crossing to a. At 150 degrees the
  // product is negative and the ends swap.
  bool positive = std::sin(model.cutLineSlope) * std::cos(model.cutLineSlope) > 0;
  Point3 x1, x2;
  bool crossesLower = lower != nullptr && crossesSegment(a, b, lower, x1);
  bool crossesUpper = upper != nullptr && crossesSegment(a, b, upper, x2);
  // A tread that meets neither line gives no hint here of which side of the cut it is on, so the
  // caller decides through whole, from the tread's number.
  if (!crossesLower && !crossesUpper) {
    if (whole) addPlanCurve(model, toStart, a, b, slot);
    return;
  }
  if (crossesLower) addPlanCurve(model, toStart, x1, positive ? b : a, slot);
  if (crossesUpper) addPlanCurve(model, toStart, x2, positive ? a : b, slot);
}

// Weighs each tread's number, counted from 1, against the cut tread n. With n = 5 below the cut,
// treads 1 to 4 are whole unless the line crosses them, and treads from 5 on leave only the piece
// the line cuts off. The last tread stays whole in the above-cut slot.
void drawTreads(CSCALA& model, int n, int mode, const Point3 s1[2], const Point3 s2[2],
                bool toStart) {
  SideThickness th = thicknessOf(model, toStart);
  int count = static_cast<int>(model.treads.size());
  for (int i = 1; i <= count; ++i) {
    Point3 a, b;
    treadEnds(model, model.treads[static_cast<std::size_t>(i - 1)], a, b);
    bool end = i == 1 || i == count;
    int slot = end ? kOutlineSlot : kTreadSlot;
    // Inner treads stop at the parapet thickness on either side; the first and last are part of
    // the outline and keep the full width.
    if (!end) shortenSegment(a, b, th.left, th.right, 0.0);
    switch (mode) {
      case kBelowCut:
        if (i == count) addPlanCurve(model, toStart, a, b, kAboveCutSlot);
        else drawTread(model, toStart, a, b, slot, s1, nullptr, i < n);
        break;
      case kWhole:
        addPlanCurve(model, toStart, a, b, slot);
        break;
      case kWholeWithBreak:
        drawTread(model, toStart, a, b, slot, s1, s2, true);
        break;
      default:
        if (i == 1) addPlanCurve(model, toStart, a, b, kAboveCutSlot);
        else drawTread(model, toStart, a, b, slot, nullptr, s2, i > n);
        break;
    }
  }
}

// An element as a plan curve of the slot: a line, or an arc with the negated slot.
void addElementCurve(CSCALA& model, bool toStart, const StairDefinitionElement& e, int slot) {
  // For an arc, P1 is the centre and P2 holds radius, start angle and end angle; the negated slot
  // is what makes addPlanCurve read them so.
  if (e.kind == 1) addPlanCurve(model, toStart, e.P1, e.P2, -slot);
  else addPlanCurve(model, toStart, e.Q1, e.Q2, slot);
}

// The crossing element split at the point: the part towards its oriented start in slot
// first, the rest in slot second.
void addSplitElement(CSCALA& model, bool toStart, const StairDefinitionElement& e,
                     const Point3& at, int first, int second) {
  if (e.kind != 1) {
    addPlanCurve(model, toStart, e.Q1, at, first);
    addPlanCurve(model, toStart, at, e.Q2, second);
    return;
  }
  // An arc from 0 to 90 degrees cut at 30 gives early = 0 to 30 and late = 30 to 90. If Q1 lies at
  // the 0 end, early gets the first slot; if the side runs from the 90 end, late gets it.
  double angle = planAngle(e.P1, at);
  Point3 startPoint;
  polarPoint(e.P1, e.P2.y, e.P2.x, startPoint);
  bool fromStartAngle = samePoint(startPoint, e.Q1, false);
  Point3 early{e.P2.x, e.P2.y, angle}, late{e.P2.x, angle, e.P2.z};
  addPlanCurve(model, toStart, e.P1, fromStartAngle ? early : late, -first);
  addPlanCurve(model, toStart, e.P1, fromStartAngle ? late : early, -second);
}

// The scratch list must be empty before the next side starts, because addParapetLine joins each
// curve to the previous one in it.
void moveScratch(CSCALA& model, bool toStart) {
  for (const StairPlanCurve& c : model.scratchPlan) addPlanCurve(model, toStart, c.p1, c.p2, c.code);
  model.scratchPlan.clear();
}

void drawSide(CSCALA& model, const StairElements& side, bool sideIsB, int mode,
              const Point3 cut1[2], const Point3 cut2[2], bool toStart) {
  SideThickness th = thicknessOf(model, toStart);
  double thickness = sideIsB ? th.right : th.left;
  bool parapet = thickness > kParapetFactor * drawingTolerance;
  if (mode == kWhole || mode == kWholeWithBreak) {
    for (const StairDefinitionElement& e : side) {
      addElementCurve(model, toStart, e, kOutlineSlot);
      if (parapet) addParapetLine(model, e, thickness, sideIsB);
    }
    // The side's parapet curves are complete by now, so one call can trim them at both lines.
    if (parapet && mode == kWholeWithBreak) trimParapetLines(model, cut1, cut2);
    moveScratch(model, toStart);
    return;
  }
  const Point3* cut = mode == kBelowCut ? cut1 : cut2;
  Point3 at;
  int crossing = findSideElementAt(side, sideIsB ? 1 : 0, cut, at);
  // Without a crossing there is no element at which to divide the side, so none of it is drawn.
  // The treads added earlier stay, and the other side is still tried.
  if (crossing < 0) {
    AfxMessageBox("Cannot find the cutting lines on the sides. Change the cut plane height", MB_OK);
    return;
  }
  // With four elements and the crossing in element 1, a below-cut plan puts element 0 and the
  // first part of element 1 in the outline slot, and the rest in the above-cut slot. Above the cut
  // the two slots change places.
  int before = mode == kBelowCut ? kOutlineSlot : kAboveCutSlot;
  int after = mode == kBelowCut ? kAboveCutSlot : kOutlineSlot;
  for (int i = 0; i < static_cast<int>(side.size()); ++i) {
    const StairDefinitionElement& e = side[static_cast<std::size_t>(i)];
    if (i == crossing) addSplitElement(model, toStart, e, at, before, after);
    else addElementCurve(model, toStart, e, i < crossing ? before : after);
    bool withParapet = mode == kBelowCut ? i <= crossing : i >= crossing;
    if (parapet && withParapet) addParapetLine(model, e, thickness, sideIsB);
    // The trim follows directly on the crossing element's own curve, since trimParapetLines takes
    // the newest scratch curve that crosses. Above the cut, the parapets of later elements are
    // added after it and stay untrimmed.
    if (parapet && mode == kBelowCut && i == crossing) trimParapetLines(model, cut1, nullptr);
    if (parapet && mode == kAboveCut && i == crossing) trimParapetLines(model, nullptr, cut2);
  }
  moveScratch(model, toStart);
}

// The cut line through m at the tread's direction plus the slope, from sideA to sideB.
void cutLineAt(const CSCALA& model, const Point3& m, double theta, double h, Point3 out[2]) {
  // The raw ends lie h to either side of m and only fix the line's direction; distanceAlongSide
  // then places each out point on its own side.
  Point3 ends[2];
  polarPoint(m, theta + model.cutLineSlope, h, ends[1]);
  polarPoint(m, theta + piValue + model.cutLineSlope, h, ends[0]);
  out[0] = ends[0];
  out[1] = ends[1];
  distanceAlongSide(out[0], model.sideA, ends);
  distanceAlongSide(out[1], model.sideB, ends);
}

}  // namespace

bool crossesSegment(const Point3& a, const Point3& b, const Point3 cut[2], Point3& out) {
  if (!intersectHostLines(a, b, cut[0], cut[1], true, out)) return false;
  out.z = 0.0;
  return true;
}

ArcData curveArc(const StairPlanCurve& c) { return {c.p1, c.p2.x, c.p2.y, c.p2.z}; }

void setCurveArc(StairPlanCurve& c, const ArcData& arc) {
  c.p1 = arc.centre;
  c.p2 = {arc.radius, arc.startAngle, arc.endAngle};
}

void addPlanCurve(CSCALA& model, bool toStart, const Point3& p1, const Point3& p2, int code) {
  // The code selects the meaning of p2: 0 and below is an arc (radius, start angle, end angle), 1
  // to 10 a line's end point, above 10 a circle with its radius in x.
  bool degenerate = code <= 0 ? std::fabs(angleSweep(p2.y, p2.z)) < drawingTolerance
                    : code > 10 ? std::fabs(p2.x) < drawingTolerance
                                : distance2d(p1, p2) < drawingTolerance;
  if (degenerate) return;
  // Only a line's p2 is flattened, because z carries the end angle of an arc.
  StairPlanCurve c{code, {p1.x, p1.y, 0.0}, code <= 0 || code > 10 ? p2 : Point3{p2.x, p2.y, 0.0}};
  StairPlanCurves& list = toStart ? model.startPlan : model.arrivalPlan;
  list.insert(list.begin(), c);
}

int cutTreadIndex(const CSCALA& model) {
  // With 16 treads, a cut plane at 1.0 and a floor distance of 2.8 the ratio is 5.71, so the cut
  // falls on tread 5.
  double ratio = model.floorDistance != 0.0 ? model.treadCount * model.cutPlaneHeight / model.floorDistance : 0.0;
  // A ratio that is no number, or beyond any tread, is taken before it becomes an integer.
  if (std::isnan(ratio)) ratio = 0.0;
  // The ratio is compared as a double, because casting a value outside the range of int is
  // undefined. For 16 treads a ratio of 40 becomes 17, which the next line turns into 14.
  int n = ratio > model.treadCount ? model.treadCount + 1 : static_cast<int>(std::max(ratio, 0.0));
  if (n > model.treadCount) n = model.treadCount - 2;
  // This bound comes last so that it wins on short stairs: 3 treads with a ratio of 5 give 4, then
  // 1, then 2.
  if (n < 2) n = 2;
  return n;
}

void planCutLines(CSCALA& model) {
  if (model.treads.empty()) return;
  int n = cutTreadIndex(model);
  // n derives from treadCount, so the index is held to the treads actually stored; n itself is
  // passed on unchanged.
  const StairDefinitionElement& t =
      model.treads[static_cast<std::size_t>(std::min<int>(n, static_cast<int>(model.treads.size())) - 1)];
  double theta = planAngle(t.P1, t.P2);
  double h = distance2d(t.P1, t.P2) / 2.0;
  Point3 m, m2;
  midPoint(t.P1, t.P2, m);
  polarPoint(m, theta + piValue / 2.0, model.cutLineDistance, m2);
  Point3 cut1[2], cut2[2];
  cutLineAt(model, m, theta, h, cut1);
  cutLineAt(model, m2, theta, h, cut2);
  DrawStairPlanCut(model, n, model.startMode, cut1, cut2, true);
  if (model.arrivalElevation - model.startElevation > drawingTolerance) {
    // Mode 0 means the lower part in the start plan, so in the arrival plan it is replaced by its
    // counterpart above the cut.
    int arrival = model.arrivalMode == kBelowCut ? kAboveCut : model.arrivalMode;
    DrawStairPlanCut(model, n, arrival, cut1, cut2, false);
  }
}

void DrawStairPlanCut(CSCALA& model, int cutTread, int mode, const Point3 cutLine1[2],
                      const Point3 cutLine2[2], bool toStart) {
  SideThickness th = thicknessOf(model, toStart);
  // The shortened copies serve the treads and the walking line, which stay between the parapets;
  // the sides need the full lines, whose ends lie on them.
  Point3 s1[2] = {cutLine1[0], cutLine1[1]}, s2[2] = {cutLine2[0], cutLine2[1]};
  shortenSegment(s1[0], s1[1], th.left, th.right, model.cutLineSlope);
  shortenSegment(s2[0], s2[1], th.left, th.right, model.cutLineSlope);
  if (mode != kAboveCut) {
    if (mode != kWhole) addPlanCurve(model, toStart, cutLine1[0], cutLine1[1], kOutlineSlot);
  }
  if (mode == kWholeWithBreak || mode == kAboveCut) {
    addPlanCurve(model, toStart, cutLine2[0], cutLine2[1], kOutlineSlot);
  }
  drawTreads(model, cutTread, mode, s1, s2, toStart);
  drawSide(model, model.sideA, false, mode, cutLine1, cutLine2, toStart);
  drawSide(model, model.sideB, true, mode, cutLine1, cutLine2, toStart);
  drawWalkingLine(model, mode, s1, s2, toStart);
}

}  // namespace trlv
