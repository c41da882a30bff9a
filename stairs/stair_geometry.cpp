// Geometry services of the stair model's element lists.
#include "stairs/stair_geometry.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// The largest single-precision real: no crossing is farther than this from a line's middle.
constexpr double kFarthest = 3.4028234663852886e38;

// Calls f(start, end) for each piece of the element in walking order.
template <class F>
void forEachPiece(const StairDefinitionElement& e, F f) {
  // An arc is walked chord by chord, so lengths summed over its pieces are chord lengths, and an
  // arc with an empty approximation yields no piece.
  if (e.kind != 1) {
    f(e.Q1, e.Q2);
    return;
  }
  for (const StairApproxSegment& s : e.approximation) f(s.start, s.end);
}

// The chord of an arc element that holds the point; `fallback` when none does.
int chordHolding(const StairDefinitionElement& e, const Point3& p, int fallback) {
  // The first match wins: a point at the joint of chords 2 and 3 answers 2.
  for (std::size_t j = 0; j < e.approximation.size(); ++j) {
    if (isPointOnSegment(p, e.approximation[j].start, e.approximation[j].end)) {
      return static_cast<int>(j);
    }
  }
  return fallback;
}

void addPoint(PointNode** head, const Point3& p, double z, int code) {
  appendPoint(head, {p.x, p.y, z}, code, 0, 0);
}

// The chord ends of the arc element from chord `from` to chord `to` (both included).
void addChordEnds(PointNode** head, const StairDefinitionElement& e, int from, int to,
                  double z, int code) {
  // The size test lets callers pass a `to` past the last chord, and a `to` below `from` adds
  // nothing. Only chord ends are added, so a caller that needs the start of the first chord adds
  // it itself.
  for (int j = from; j <= to && j < static_cast<int>(e.approximation.size()); ++j) {
    addPoint(head, e.approximation[static_cast<std::size_t>(j)].end, z, code);
  }
}

// One vertex of an outline being built.
struct OutlineVertex {
  Point3 p;
  int code;
  bool dropped = false;
};

bool isEdgeOfTread(int code) { return code == kFrontCode || code == kBackCode; }

// Merges consecutive coincident vertices around the ring (see buildStepOutlines).
void mergeCoincident(std::vector<OutlineVertex>& ring) {
  // Erasing shifts the indices, so the scan starts again after each removal and ends with a pass
  // that removes nothing. The modulo below also pairs the last vertex with the first.
  for (bool changed = true; changed && ring.size() > 1;) {
    changed = false;
    for (std::size_t i = 0; i < ring.size() && ring.size() > 1; ++i) {
      std::size_t j = (i + 1) % ring.size();
      if (!samePoint(ring[i].p, ring[j].p, true)) continue;
      OutlineVertex& a = ring[i];
      OutlineVertex& b = ring[j];
      bool frontAndBack = isEdgeOfTread(a.code) && isEdgeOfTread(b.code) && a.code != b.code;
      if (frontAndBack) {
        OutlineVertex& back = a.code == kBackCode ? a : b;
        if (back.dropped) return;  // two treads that meet here keep both corners
        // Where front and back edge meet in one point the back corner is marked, not erased:
        // sideRun stops at two consecutive back vertices, and the ring must still hold both.
        back.dropped = true;
        continue;
      }
      std::size_t removed = j;
      // Of a tread corner and a side vertex the corner stays, because its code tells the edges
      // apart; two vertices of the same sort lose the later one.
      if (isEdgeOfTread(a.code) != isEdgeOfTread(b.code)) removed = isEdgeOfTread(a.code) ? j : i;
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(removed));
      changed = true;
      break;
    }
  }
}

}  // namespace

bool lineIntersection(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                      Point3& out) {
  // Collinear lines have no single crossing, so only a shared end point can answer, with c tried
  // before d.
  if (collinear4Plan(a, b, c, d, drawingTolerance)) {
    for (const Point3* p : {&c, &d}) {
      if (samePoint(*p, a, false) || samePoint(*p, b, false)) {
        out = *p;
        return true;
      }
    }
    return false;
  }
  return intersectHostLines(a, b, c, d, false, out);
}

double distanceAlongSide(Point3& out, const StairElements& side, const Point3 line[2],
                         bool* crossed) {
  // A line can cross a bent side several times; the crossing nearest this midpoint is the one
  // kept.
  Point3 m;
  midPoint(line[0], line[1], m);
  double run = 0.0, best = kFarthest, result = 0.0;
  if (crossed != nullptr) *crossed = false;
  for (const StairDefinitionElement& e : side) {
    forEachPiece(e, [&](const Point3& a, const Point3& b) {
      Point3 x;
      if (lineIntersection(line[0], line[1], a, b, x)) {
        x.z = a.z;
        double d = distance2d(x, m);
        // The crossing comes from infinite lines. It must lie on this piece of the side, but it
        // may lie beyond the ends of `line`, so a line that stops short of the side still gets a
        // distance. On equal distances the earlier piece stays.
        if (isPointOnSegment(x, a, b) && d < best) {
          best = d;
          // With a first piece 100 long and the crossing 20 into the second, the result is 100 +
          // 20 = 120.
          result = run + distance2d(a, x);
          out = x;
          if (crossed != nullptr) *crossed = true;
        }
      }
      // The length is added whether or not the piece was crossed, since later crossings are
      // measured from the start of the side.
      run += distance2d(a, b);
    });
  }
  return result;
}

bool onArcApproximation(const StairDefinitionElement& arc, const Point3& point) {
  return chordHolding(arc, point, -1) >= 0;
}

void orderTreadEnds(const StairElements& sideB, StairElements& treads,
                    const StairElements& sideA) {
  // Distances are measured afresh for each comparison, because a swap changes the line that an
  // entry describes. An entry whose line crosses no piece measures 0.
  auto along = [](const StairElements& side, const StairDefinitionElement& t) {
    Point3 line[2] = {t.P1, t.P2}, at;
    return distanceAlongSide(at, side, line);
  };
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < treads.size(); ++i) {
      StairDefinitionElement& t = treads[i];
      StairDefinitionElement& u = treads[i + 1];
      // The two ends are sorted independently, so an entry can finish with a P1 and a P2 from
      // different lines. Q1 and Q2 travel with their P; the other fields keep their place in the
      // list. The tolerance stops nearly equal ends from being swapped back and forth without end.
      if (along(sideA, t) - along(sideA, u) > kTreadOrderTolerance) {
        std::swap(t.P1, u.P1);
        std::swap(t.Q1, u.Q1);
        swapped = true;
      }
      if (along(sideB, t) - along(sideB, u) > kTreadOrderTolerance) {
        std::swap(t.P2, u.P2);
        std::swap(t.Q2, u.Q2);
        swapped = true;
      }
    }
  }
}

int findSideElementAt(const StairElements& side, int index, const Point3 line[2], Point3& out) {
  const Point3& p = line[index];
  for (std::size_t i = 0; i < side.size(); ++i) {
    const StairDefinitionElement& e = side[i];
    if (e.kind != 1) {
      // At a joint of two elements the lower index is returned.
      if (!isPointOnSegment(p, e.P1, e.P2)) continue;
      out = p;
      return static_cast<int>(i);
    }
    if (!onArcApproximation(e, p)) continue;
    Point3 o1, o2;
    // P1 is the centre and P2.x the radius. The chords only locate the arc; the point returned is
    // on the true circle. If the line misses that circle the search ends here, without trying
    // later elements.
    if (!intersectLineCircle(line[0], line[1], e.P1, e.P2.x, o1, o2)) return -1;
    nearerPoint(p, o1, o2, out);
    out.z = p.z;
    return static_cast<int>(i);
  }
  return -1;
}

PointList sidePointsBetween(const StairElements& side, const Point3& p, int first, int code,
                            int last, const Point3& q, double z) {
  PointNode* head = nullptr;
  // findSideElementAt answers -1 for an end that is on no element; the run is then empty.
  if (first < 0 || last < 0) return PointList();
  const StairDefinitionElement& f = side[static_cast<std::size_t>(first)];
  const StairDefinitionElement& l = side[static_cast<std::size_t>(last)];
  if (first == last) {
    // With p on chord 2 and q on chord 5, the ends of chords 2, 3 and 4 are added. With both on
    // one chord the range is empty, as it is for two points on the same line element.
    if (f.kind == 1) addChordEnds(&head, f, chordHolding(f, p, 0), chordHolding(f, q, 0) - 1, z, code);
    return PointList(head);
  }
  if (f.kind == 1) {
    // The chord count is one past the last index; addChordEnds stops at the last chord.
    addChordEnds(&head, f, chordHolding(f, p, 0), static_cast<int>(f.approximation.size()), z, code);
  } else {
    addPoint(&head, f.Q2, z, code);
  }
  for (int i = first + 1; i < last; ++i) {
    const StairDefinitionElement& e = side[static_cast<std::size_t>(i)];
    if (e.kind == 1) {
      addChordEnds(&head, e, 0, static_cast<int>(e.approximation.size()), z, code);
    } else {
      addPoint(&head, e.Q2, z, code);
    }
  }
  if (l.kind == 1) {
    // This start can coincide with the end of the element before it; buildStepOutlines removes
    // such duplicates with mergeCoincident.
    addPoint(&head, l.Q1, z, code);
    addChordEnds(&head, l, 0, chordHolding(l, q, 0) - 1, z, code);
  } else {
    addPoint(&head, l.Q1, z, code);
  }
  return PointList(head);
}

std::vector<PointNode*> sideRun(const StairOutlines& outlines, bool forward) {
  std::vector<PointNode*> run;
  for (const PointList& outline : outlines) {
    PointNode* head = outline.get();
    if (head == nullptr) continue;
    // An outline starts with its two front corners, the sideA one first. Going forward from the
    // second follows sideB, going backward from the first follows sideA.
    PointNode* v = forward ? head->next : head;
    // The node count limits the walk to one turn when no pair of back vertices ends it.
    int guard = countNodes(head);
    while (v != nullptr && guard-- > 0) {
      if (v->mark != kDroppedMark) run.push_back(v);
      PointNode* following = forward ? nextVertex(head, v) : prevVertex(head, v);
      // The next edge is the back edge, so this side of the step is complete.
      if (v->edgeCode == kBackCode && following->edgeCode == kBackCode) break;
      v = following;
    }
  }
  return run;
}

double stepHeight(const CSCALA& model, int i, double lowering) {
  double b = model.startOffset;
  // With a riser of 17, an offset of 10 and a lowering of 4, step 3 lies at 51 + 10 - 4 = 57. Step
  // 1 would come to 23, but is set to 10 unless the structure is only treads.
  double z = i * model.riserHeight + b - lowering;
  if (z < b) z = b;
  if (i == 1 && lowering != 0.0 && model.structureKind != kOnlyTreads) z = b;
  return z;
}

StairOutlines buildStepOutlines(const CSCALA& model, const StairElements& treads,
                                bool withNosing, double lowering) {
  StairOutlines outlines;
  // Each outline spans two neighbouring tread lines, so n lines give n - 1 steps. Adding to k, not
  // subtracting from the unsigned size, keeps an empty list from wrapping.
  for (std::size_t k = 0; k + 1 < treads.size(); ++k) {
    const StairDefinitionElement& t = treads[k];
    const StairDefinitionElement& u = treads[k + 1];
    double z = stepHeight(model, static_cast<int>(k) + 1, lowering);
    Point3 front[2] = {t.P1, t.P2};
    if (withNosing) {
      // The nosing goes to the right of the direction P1 to P2: for a line from (0,0) to (100,0)
      // and a length of 2, the front moves to y = -2. The back edge stays on the next tread line.
      double s = planAngle(t.P1, t.P2) - piValue / 2.0;
      for (Point3& p : front) polarPoint(Point3(p), s, model.nosingLength, p);
    }
    std::vector<OutlineVertex> ring;
    auto add = [&](const Point3& p, int code) { ring.push_back({{p.x, p.y, z}, code}); };
    add(front[0], kFrontCode);
    add(front[1], kFrontCode);
    // The side lookups use the unmoved tread ends, since ends shifted by the nosing may no longer
    // lie on the sides.
    Point3 tl[2] = {t.P1, t.P2}, ul[2] = {u.P1, u.P2}, at;
    PointList b = sidePointsBetween(model.sideB, t.P2, findSideElementAt(model.sideB, 1, tl, at),
                                    kStairSideCode, findSideElementAt(model.sideB, 1, ul, at), u.P2, z);
    for (PointNode* n = b.get(); n != nullptr; n = n->next) add(n->point, kStairSideCode);
    add(u.P2, kBackCode);
    add(u.P1, kBackCode);
    PointList a = sidePointsBetween(model.sideA, t.P1, findSideElementAt(model.sideA, 0, tl, at),
                                    kStairSideCode, findSideElementAt(model.sideA, 0, ul, at), u.P1, z);
    std::vector<Point3> aPoints;
    for (PointNode* n = a.get(); n != nullptr; n = n->next) aPoints.push_back(n->point);
    // The sideA points run from this tread to the next, so they are added in reverse to lead the
    // ring from the back edge to its first vertex.
    for (auto it = aPoints.rbegin(); it != aPoints.rend(); ++it) add(*it, kStairSideCode);
    mergeCoincident(ring);
    PointNode* head = nullptr;
    for (const OutlineVertex& v : ring) {
      appendPoint(&head, v.p, v.code, 0, 0);
      if (v.dropped) lastNode(head)->mark = kDroppedMark;
    }
    outlines.emplace_back(head);
  }
  return outlines;
}

void shortenSegment(Point3& p1, Point3& p2, double a, double b, double angle) {
  double c = std::cos(angle);
  // This also leaves the segment unchanged for a negative cosine, where the division would move
  // the ends outwards.
  if (c < drawingTolerance) return;
  double direction = planAngle(p1, p2);
  // The copies and the direction are taken first because the calls below overwrite p1 and p2. With
  // a = 3 and an angle of 60 degrees, p1 moves by 3 / 0.5 = 6.
  Point3 from = p1, to = p2;
  polarPoint(from, direction, a / c, p1);
  polarPoint(to, direction + piValue, b / c, p2);
}

bool curveEndAt(int kind, const StairPlanCurve& curve, const Point3& point) {
  if (kind == 0) return samePoint(curve.p1, point, true);
  Point3 end;
  polarPoint(curve.p1, kind == 1 ? curve.p2.y : curve.p2.z, curve.p2.x, end);
  return samePoint(end, point, true);
}

bool trimArcAtLine(const Point3 line[2], ArcData& arc, int end, bool counterclockwise) {
  Point3 crossings[2];
  if (!intersectLineCircle(line[0], line[1], arc.centre, arc.radius, crossings[0], crossings[1])) {
    return false;
  }
  for (const Point3& x : crossings) {
    // The crossing must lie on both the arc and the segment; the first that does is used.
    if (!isPointOnArc(x, arc, true) || !isPointOnSegment(x, line[0], line[1])) continue;
    double angle = planAngle(arc.centre, x);
    // The arc runs counterclockwise from its start angle, so its first end is the start angle when
    // walked that way and the end angle when walked clockwise.
    if ((end == 1 && counterclockwise) || (end == 2 && !counterclockwise)) arc.startAngle = angle;
    if ((end == 1 && !counterclockwise) || (end == 2 && counterclockwise)) arc.endAngle = angle;
    return true;
  }
  return false;
}

void planeFromSegments(const Point3 s[2], const Point3 t[2], Point3 out[3]) {
  out[0] = t[0];
  out[1] = t[1];
  out[2] = distance3d(s[1], t[1]) > distance3d(s[0], t[0]) ? s[1] : s[0];
  // Three points in a row span no plane, so the third is replaced by one 10 units to the side of
  // the segment in plan.
  if (collinear3(out[0], out[1], out[2], drawingTolerance)) {
    polarPoint(out[0], planAngle(out[0], out[1]) + piValue / 2.0, 10.0, out[2]);
  }
}

double flightUndersideDepth(const CSCALA& model, double flightThickness, double treadDepth) {
  // The thickness is measured at right angles to the pitch, along alpha + 270 degrees. The offset
  // point is then followed along the slope back to the riser face. With equal riser and tread, no
  // extra thicknesses and a flight of 15, the point is about (10.6, -10.6) and the depth 21.2,
  // which is 15 / cos 45.
  double alpha = std::atan(model.riserHeight / treadDepth);
  double px = model.flightRiserThickness + flightThickness * std::cos(alpha + 3.0 * piValue / 2.0);
  double py = -model.flightTreadThickness + flightThickness * std::sin(alpha + 3.0 * piValue / 2.0);
  double y = py - px * std::tan(alpha);
  return -y;
}

}  // namespace trlv
