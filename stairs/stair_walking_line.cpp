// The walking line of a plan representation: its segments from the treads' midpoints, the
// start mark and the arrow, cut at the break lines as the mode asks.
#include <cmath>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "stairs/stair_geometry.h"
#include "stairs/stair_plan.h"
#include "stairs/stair_plan_internal.h"

namespace trlv {

namespace {

// Draws the walking line of one plan as straight and arc pieces with start marks and arrows.
// buildWalkingLine chains the treads' midpoints into pieces, and drawWalkingLine passes them to
// addPiece, whole or cut by cutPiece at the break lines. The model's planFlag links the calls:
// while it is true the next piece gets a start mark, which clears it, and an arrow sets it again
// for the stretch that follows.
constexpr int kPathLine = 3;
constexpr int kPathArc = -3;
constexpr int kPathCircle = 13;
// Turns between treads: below this |1 - cos| the walking line runs straight; above the
// larger one it is interrupted.
constexpr double kStraightTurn = 0.02;
// Corresponds to a turn of about 78 degrees, the straight limit above to about 11.
constexpr double kSharpTurn = 0.8;
constexpr double kMarkOffset = 0.3;

// One piece of the walking line: a line a-b, or an arc walked counter-clockwise (ccw) from
// its start angle or clockwise from its end angle.
struct WalkingLineSegment {
  int kind = 0;  // 0 line, 1 arc counter-clockwise, 2 arc clockwise
  Point3 a, b;
  ArcData arc;
  bool ccw() const { return kind == 1; }
  Point3 start() const { return kind == 0 ? a : arcPoint(ccw() ? arc.startAngle : arc.endAngle); }
  Point3 end() const { return kind == 0 ? b : arcPoint(ccw() ? arc.endAngle : arc.startAngle); }
  Point3 arcPoint(double angle) const {
    Point3 p;
    polarPoint(arc.centre, angle, arc.radius, p);
    return p;
  }
  bool degenerate() const {
    return kind == 0 ? distance2d(a, b) < drawingTolerance
                     : std::fabs(angleSweep(arc.startAngle, arc.endAngle)) < drawingTolerance;
  }
  // The walking direction at the start.
  double startDirection() const {
    // On an arc the direction is the tangent: the radius turned by 90 degrees to the left when
    // walked counter-clockwise, to the right when clockwise.
    if (kind == 0) return planAngle(a, b);
    double radial = ccw() ? arc.startAngle : arc.endAngle;
    return radial + (ccw() ? piValue / 2.0 : -piValue / 2.0);
  }
};
using WalkingLine = std::vector<WalkingLineSegment>;

void midOf(const StairDefinitionElement& t, Point3& m) {
  midPoint(t.P1, t.P2, m);
  m.z = 0.0;
}

// Step 3 of the walking line: the segments between consecutive treads' midpoints.
WalkingLine buildWalkingLine(const CSCALA& model) {
  WalkingLine line;
  bool current = false;
  // The point the line has reached. It can differ from the last tread's midpoint, because an arc
  // keeps its radius to the end.
  Point3 s;
  for (std::size_t k = 0; k + 1 < model.treads.size(); ++k) {
    const StairDefinitionElement& t = model.treads[k];
    const StairDefinitionElement& u = model.treads[k + 1];
    Point3 mt, mu, foot;
    midOf(t, mt);
    midOf(u, mu);
    perpendicularFoot(mu, t.P1, t.P2, foot);
    double phi = angleBetween(t.P1, t.P2, u.P1, u.P2);
    double c = std::fabs(1.0 - std::cos(phi));
    // The line breaks off where the next midpoint does not project onto this tread, where the gap
    // exceeds the tread's width, or where the turn is sharp. The next pair that passes starts
    // afresh at its own midpoint.
    if (!isPointOnSegment(foot, t.P1, t.P2) || distance2d(t.P1, t.P2) < distance2d(mt, mu) ||
        c > kSharpTurn) {
      current = false;
      continue;
    }
    if (!current) s = mt;
    if (c < kStraightTurn) {
      // Successive straight pieces in one direction become a single longer line, so a straight
      // flight yields one curve and not one for each tread.
      WalkingLineSegment* last = current && line.back().kind == 0 ? &line.back() : nullptr;
      if (last != nullptr && samePoint(last->b, s, false) &&
          collinear3(last->a, last->b, mu, drawingTolerance)) {
        last->b = mu;
      } else {
        line.push_back({0, s, mu, {}});
      }
      current = true;
      s = mu;
      continue;
    }
    Point3 o;
    // The arc's centre is where the two tread lines meet; without a meeting point no arc can be
    // formed and the line is interrupted.
    if (!lineIntersection(t.P1, t.P2, u.P1, u.P2, o)) {
      current = false;
      continue;
    }
    o.z = 0.0;
    double r = distance2d(o, s), a1 = planAngle(o, s), a2 = planAngle(o, mu);
    // Angles are stored counter-clockwise whatever the walking direction. A clockwise walk from 90
    // to 60 degrees has phi above pi and is stored as 60 to 90 with kind 2.
    WalkingLineSegment arc{phi > piValue ? 2 : 1, {}, {}, {o, r, phi > piValue ? a2 : a1, phi > piValue ? a1 : a2}};
    WalkingLineSegment* last = current && line.back().kind != 0 ? &line.back() : nullptr;
    if (last != nullptr && samePoint(last->arc.centre, o, false)) {
      // A counter-clockwise arc grows at its end angle, a clockwise one at its start: 60 to 90
      // followed by 30 to 60 becomes 30 to 90.
      if (sameAngle(last->arc.endAngle, arc.arc.startAngle)) {
        last->arc.endAngle = arc.arc.endAngle;
      } else if (sameAngle(last->arc.startAngle, arc.arc.endAngle)) {
        last->arc.startAngle = arc.arc.startAngle;
      } else {
        current = false;
        continue;
      }
    } else if (last != nullptr && last->kind == arc.kind) {
      current = false;
      continue;
    } else {
      line.push_back(arc);
      current = true;
    }
    // The next piece starts on this arc's radius in the direction of mu, not at mu itself, so the
    // line has no jump.
    polarPoint(o, a2, r, s);
  }
  return line;
}

void addPathStartMark(CSCALA& model, const WalkingLineSegment& piece, bool toStart) {
  // Cleared before the degenerate test, so a piece too short for a mark still uses up the request.
  model.planFlag = false;
  if (piece.degenerate()) return;
  double size = model.pathStartSize;
  Point3 start = piece.start();
  if (model.pathStartKind == 2) {
    addPlanCurve(model, toStart, start, {size, 0, 0}, kPathCircle);
    return;
  }
  if (model.pathStartKind != 1) return;
  double along = piece.startDirection();
  double across = piece.kind == 0 ? along + piValue / 2.0 : planAngle(piece.arc.centre, start);
  // Kind 1 is a pair of strokes beside the start, pointing the walking way: a size of 0.5 puts
  // them 0.15 to either side with a length of 0.5.
  for (double side : {kMarkOffset * size, -kMarkOffset * size}) {
    Point3 from, to;
    polarPoint(start, across, side, from);
    polarPoint(from, along, size, to);
    addPlanCurve(model, toStart, from, to, kPathLine);
  }
}

void addPathArrow(CSCALA& model, const WalkingLineSegment& piece, bool toStart) {
  model.planFlag = true;
  if (piece.degenerate()) return;
  double size = model.arrowSize;
  Point3 tip = piece.end(), base[2];
  if (piece.kind == 0) {
    double back = planAngle(piece.b, piece.a);
    Point3 centre;
    // The base lies one size behind the tip and reaches one size to each side: walking along x to
    // a tip at (5,0) with size 0.2, its corners are (4.8,0.2) and (4.8,-0.2).
    polarPoint(tip, back, size, centre);
    polarPoint(centre, back + piValue / 2.0, size, base[0]);
    polarPoint(centre, back - piValue / 2.0, size, base[1]);
  } else {
    double tipAngle = planAngle(piece.arc.centre, tip);
    // The angle whose chord equals the arrow size: about 0.2 radians for size 0.2 on radius 1. The
    // limit of 1.0 keeps asin defined when the size exceeds the diameter.
    double step = 2.0 * std::asin(std::min(1.0, size / 2.0 / piece.arc.radius));
    double angle = tipAngle + (piece.ccw() ? -step : step);
    polarPoint(piece.arc.centre, angle, piece.arc.radius + size, base[0]);
    polarPoint(piece.arc.centre, angle, piece.arc.radius - size, base[1]);
  }
  addPlanCurve(model, toStart, base[0], base[1], kPathLine);
  addPlanCurve(model, toStart, base[0], tip, kPathLine);
  addPlanCurve(model, toStart, base[1], tip, kPathLine);
}

void addPiece(CSCALA& model, const WalkingLineSegment& piece, bool arrow, bool toStart) {
  // The mark must come before the arrow, because the arrow sets the flag again.
  if (model.planFlag) addPathStartMark(model, piece, toStart);
  if (piece.kind == 0) {
    addPlanCurve(model, toStart, piece.a, piece.b, kPathLine);
  } else {
    addPlanCurve(model, toStart, piece.arc.centre,
                 {piece.arc.radius, piece.arc.startAngle, piece.arc.endAngle}, kPathArc);
  }
  if (arrow) addPathArrow(model, piece, toStart);
}

// The part of the piece before the cut line (keepStart) or after it; false when it does not
// cross the line.
bool cutPiece(const WalkingLineSegment& piece, const Point3 cut[2], bool keepStart,
              WalkingLineSegment& out) {
  // Starts from a full copy, so the kind and the uncut end carry over; when there is no crossing,
  // out is just the whole piece.
  out = piece;
  if (piece.kind == 0) {
    Point3 x;
    if (!crossesSegment(piece.a, piece.b, cut, x)) return false;
    (keepStart ? out.b : out.a) = x;
    return true;
  }
  return trimArcAtLine(cut, out.arc, keepStart ? 2 : 1, piece.ccw());
}

}  // namespace

void drawWalkingLine(CSCALA& model, int mode, const Point3 s1[2], const Point3 s2[2],
                     bool toStart) {
  WalkingLine line = buildWalkingLine(model);
  model.planFlag = true;
  // Above the cut nothing is drawn until a piece crosses the first cut line.
  bool drawing = mode != kAboveCut;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const WalkingLineSegment& seg = line[i];
    // A stretch ends at the last piece or where the next one starts elsewhere, so every
    // interruption gets an arrow before it and a mark after it.
    bool arrow = i + 1 == line.size() || !samePoint(line[i + 1].start(), seg.end(), true);
    WalkingLineSegment before, after;
    bool crossesCut = mode != kWhole && cutPiece(seg, s1, true, before);
    if (!crossesCut) {
      if (drawing) addPiece(model, seg, arrow, toStart);
      continue;
    }
    if (mode == kBelowCut) {
      // The part before the cut ends in an arrow at the break line, and the later pieces lie
      // beyond the cut, so the walk stops here.
      addPiece(model, before, true, toStart);
      return;
    }
    if (mode == kWholeWithBreak && drawing) addPiece(model, before, true, toStart);
    if (cutPiece(seg, s2, false, after)) {
      // The part after the break counts as a new stretch and receives its own start mark.
      model.planFlag = true;
      addPiece(model, after, arrow, toStart);
    }
    drawing = true;
  }
}

}  // namespace trlv
