// The chaining of loose lines and arcs into one polygon.
#include "core/geometry/chain_curves.h"

#include <utility>

#include "core/geometry/angles.h"
#include "core/geometry/arc_points.h"
#include "core/geometry/host_points.h"
#include "core/geometry/host_services.h"
#include "core/geometry/points.h"

namespace trlv {

const char* const kArcApproximationAlert = "\nThe approximation for the curved wall is too high";
const char* const kContourNotClosedMessage =
    "\nI cannot define the polygon because the contour isn't closed";

namespace {

// None lets the scan go on to the next curve, Attached starts a new scan, and Closed and ArcFailed
// both end the chaining.
enum class Attach { None, Attached, Closed, ArcFailed };

// The growing chain with its two ends.
class Chain {
 public:
  // The chain owns the points until release. The two ends are references to the caller's own
  // variables, so each attachment moves them there too, even when the chaining fails later.
  Chain(PointNode* points, Point3& start, Point3& end)
      : m_head(points), m_tail(lastNode(points)), m_start(start), m_end(end) {}
  ~Chain() { freePoints(m_head); }
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;

  void prepend(PointNode* node) {
    node->next = m_head;
    m_head = node;
    if (m_tail == nullptr) m_tail = node;
  }
  void append(PointNode* node) {
    // The old link is cut so that a node taken from another list does not bring its followers
    // along.
    node->next = nullptr;
    if (m_tail == nullptr) {
      m_head = node;
    } else {
      m_tail->next = node;
    }
    m_tail = node;
  }
  void prependPoint(const Point3& p, std::int32_t code) {
    prepend(newPointNode(p.x, p.y, p.z, code, 0, 0, 0));
  }
  void appendPoint(const Point3& p, std::int32_t code) {
    append(newPointNode(p.x, p.y, p.z, code, 0, 0, 0));
  }
  // The chain's last node is also the first point of an arc joined there. The arc's own copy of
  // that point is dropped, so its code has to be set on this node.
  void codeLast(std::int32_t code) {
    if (m_tail != nullptr) m_tail->edgeCode = code;
  }
  bool closed() const { return samePoint(m_start, m_end, true); }
  PointNode* release() { return std::exchange(m_head, nullptr); }

  Point3& start() { return m_start; }
  Point3& end() { return m_end; }

 private:
  PointNode* m_head;
  PointNode* m_tail;
  Point3& m_start;
  Point3& m_end;
};

// How arcs are cut: into equal divisions (2 or more), or by the chord length.
struct ArcChord {
  int divisions;
  double maxChord;
};

// The copies line up in the order of attachment, which need not be their order along the contour,
// since curves join at both ends.
void appendUsed(CurveNode** usedOut, const CurveNode& curve, bool reversed) {
  if (usedOut == nullptr) return;
  CurveNode* copy = copyCurveAlong(curve, reversed);
  CurveNode** tail = usedOut;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = copy;
}

// Tries the chain's end before its start, and at each of them the line's start before its end.
// reversed is set when the line runs against the chain: with the chain ending at (5,0), a line
// from (5,5) to (5,0) appends (5,5) and is reversed.
Attach attachLine(Chain& chain, const CurveNode& line, CurveNode** usedOut) {
  Point3 s = curveStart(line), e = curveEnd(line);
  bool reversed = false;
  if (samePoint(s, chain.end(), true)) {
    chain.appendPoint(e, kEdgeStraight);
    chain.end() = e;
  } else if (samePoint(e, chain.end(), true)) {
    chain.appendPoint(s, kEdgeStraight);
    chain.end() = s;
    reversed = true;
  } else if (samePoint(s, chain.start(), true)) {
    // At the front the sense turns round: a line whose own start touches the chain's start is
    // walked from e to s, so it counts as reversed.
    chain.prependPoint(e, kEdgeStraight);
    chain.start() = e;
    reversed = true;
  } else if (samePoint(e, chain.start(), true)) {
    chain.prependPoint(s, kEdgeStraight);
    chain.start() = s;
  } else {
    return Attach::None;
  }
  appendUsed(usedOut, line, reversed);
  return Attach::Attached;
}

// The arc's end points, built in its own plane.
void arcEnds(const CurveNode& arc, Point3& s, Point3& e) {
  Point3 centre = arcCentre(arc), planeCentre = centre;
  if (!worldToEntity(centre, arc.normal, planeCentre)) planeCentre = centre;  // zero normal: plan
  polarPoint(planeCentre, arc.values[4], arc.values[3], s);
  polarPoint(planeCentre, arc.values[5], arc.values[3], e);
  entityToWorld(s, arc.normal, s);  // fails only for the zero normal handled above
  entityToWorld(e, arc.normal, e);
}

PointNode* approximateArc(const CurveNode& arc, const ArcChord& rule) {
  double radius = arc.values[3], startAngle = arc.values[4], endAngle = arc.values[5];
  double chord = rule.maxChord;
  bool fromStart = rule.divisions >= 2;
  if (fromStart) {
    Point3 centre = arcCentre(arc), a, b;
    double sweep = angleSweep(startAngle, endAngle);
    // The chord of one division is measured between two points of the arc, and arcToPoints turns
    // it back into the step angle. Radius 10, a quarter turn and 3 divisions give a step of pi/6
    // and a chord of about 5.18. Because arcToPoints caps the chord at the radius, a half circle
    // in 2 divisions still gets 3 chords.
    polarPoint(centre, startAngle, radius, a);
    polarPoint(centre, startAngle + sweep / rule.divisions, radius, b);
    chord = distance3d(a, b);
  }
  double area = 0.0;
  PointNode* points =
      arcToPoints(chord, arcCentre(arc), radius, startAngle, endAngle, &area, fromStart, &arc.normal);
  for (PointNode* n = points; n != nullptr; n = n->next) n->edgeCode = kEdgeArc;
  return points;
}

// Moves the nodes of the list to the chain: at the front in reverse order (prepend one by one)
// or at the back in order.
void prependEach(Chain& chain, PointNode* nodes) {
  while (nodes != nullptr) {
    // Read before the move, because prepend overwrites the node's link.
    PointNode* next = nodes->next;
    chain.prepend(nodes);
    nodes = next;
  }
}
void appendEach(Chain& chain, PointNode* nodes) {
  while (nodes != nullptr) {
    PointNode* next = nodes->next;
    chain.append(nodes);
    nodes = next;
  }
}

// Cuts the first node off the list and frees it; returns the rest.
PointNode* dropFirst(PointNode* points) {
  PointNode* rest = points->next;
  delete points;
  return rest;
}
PointNode* dropLast(PointNode* points) {
  PointNode* last = lastNode(points);
  removePoint(&points, last);
  return points;
}

// The arc is cut into points before its ends are compared, so an arc that cannot be approximated
// stops the chaining even if it touches neither end. Unlike attachLine, this tries the chain's
// start first, which decides the side for an arc that touches both.
Attach attachArc(Chain& chain, const CurveNode& arc, const ArcChord& rule, CurveNode** usedOut) {
  Point3 s, e;
  arcEnds(arc, s, e);
  PointList points(approximateArc(arc, rule));
  if (!points) return Attach::ArcFailed;
  bool reversed = false;
  if (samePoint(s, chain.start(), true)) {
    // The points run from s to e. Without s, which the chain already has, prepending them one by
    // one leaves e at the front.
    prependEach(chain, dropFirst(points.release()));
    chain.start() = e;
    reversed = true;
  } else if (samePoint(e, chain.start(), true)) {
    // Here e is the shared point and goes. The rest is reversed first because prepending reverses
    // it again, so the chain begins with s and runs along the arc.
    prependEach(chain, reversePoints(dropLast(points.release())));
    chain.start() = s;
  } else if (samePoint(s, chain.end(), true)) {
    chain.codeLast(kEdgeArc);
    appendEach(chain, dropFirst(points.release()));
    chain.end() = e;
  } else if (samePoint(e, chain.end(), true)) {
    chain.codeLast(kEdgeArc);
    // Once reversed, the points run from e to s, so the first one is the shared point to drop.
    appendEach(chain, dropFirst(reversePoints(points.release())));
    chain.end() = s;
    reversed = true;
  } else {
    return Attach::None;
  }
  appendUsed(usedOut, arc, reversed);
  return Attach::Attached;
}

// One scan from the head: attaches the first curve that touches an end.
Attach attachNext(Chain& chain, CurveNode* curves, const ArcChord& rule, CurveNode** usedOut) {
  for (CurveNode* c = curves; c != nullptr; c = c->next) {
    if (c->kind == kCurveAttached) continue;
    Attach result = c->kind == kCurveArc ? attachArc(chain, *c, rule, usedOut)
                                         : attachLine(chain, *c, usedOut);
    if (result == Attach::ArcFailed) return result;
    if (result == Attach::None) continue;
    // The closing curve returns before it is marked, so its kind stays as it was; the others
    // attached are overwritten in the caller's list and are skipped if that list is chained again.
    if (chain.closed()) return Attach::Closed;
    c->kind = kCurveAttached;
    return Attach::Attached;
  }
  return Attach::None;
}

PointNode* failContour(PointNode* points) {
  freePoints(points);
  printMessage(kContourNotClosedMessage);
  return nullptr;
}

}  // namespace

// Takes over points: they come back as part of the result, or are freed when the contour fails and
// null is returned.
PointNode* chainCurves(int arcDivisions, CurveNode* curves, Point3& start, Point3& end,
                       PointNode* points, int minimumPoints, bool allowOpen, double maxChord,
                       CurveNode** usedOut) {
  ArcChord rule{arcDivisions, maxChord};
  // A negative maxChord asks for the plot scale's chord, and only matters when no division count
  // of 2 or more is given.
  if (arcDivisions < 2 && maxChord < 0.0) rule.maxChord = plotScaleChord();
  Chain chain(points, start, end);
  Attach last = Attach::Attached;
  while (last == Attach::Attached) last = attachNext(chain, curves, rule, usedOut);
  // The alert does not end the call: with allowOpen the chain built so far is still returned,
  // otherwise the contour message follows.
  if (last == Attach::ArcFailed) showAlert(kArcApproximationAlert);
  PointNode* head = chain.release();
  if (last != Attach::Closed && !allowOpen) return failContour(head);
  // A closed chain ends on a repeat of its first point. Starting from one corner, the four sides
  // of a square give 5 nodes, and 4 remain. With allowOpen the repeat is kept.
  if (last == Attach::Closed && !allowOpen) head = removeDuplicatePoints(dropLast(head));
  // Counted after the removals, so repeated points do not help a contour reach the minimum.
  if (countNodes(head) < minimumPoints) return failContour(head);
  return head;
}

}  // namespace trlv
