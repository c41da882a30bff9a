// Crossing tests on polygons, rings and contour lists.
#include "core/geometry/polygon_crossings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/contour_edges.h"
#include "core/geometry/edge_grid.h"
#include "core/geometry/host_points.h"
#include "core/geometry/plan_orientation.h"
#include "core/geometry/points.h"
#include "core/geometry/segment_tree.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// The host lets two segments meet where their lines do, up to its tolerance beyond the ends of
// both, so boxes within twice that tolerance of each other may hold a meeting the host finds;
// the module's own touching rule reaches drawingTolerance. Only boxes farther apart are
// skipped unasked.
double meetingReach() {
  return std::max(2.0 * AcGeContext::gTol.equalPoint(), drawingTolerance);
}

bool boxesApart(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                bool withZ = true) {
  double margin = std::max(meetingReach(), drawingGeTol.equalPoint());
  auto apart = [margin](double p1, double p2, double q1, double q2) {
    return std::max(p1, p2) + margin < std::min(q1, q2) ||
           std::max(q1, q2) + margin < std::min(p1, p2);
  };
  return apart(a1.x, a2.x, b1.x, b2.x) || apart(a1.y, a2.y, b1.y, b2.y) ||
         (withZ && apart(a1.z, a2.z, b1.z, b2.z));
}

// exact: the plan decision holds only for segments in one horizontal plane.
bool inOnePlane(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2) {
  return a1.z == a2.z && a1.z == b1.z && a1.z == b2.z;
}

bool opposite(Side s, Side t) {
  return (s == Side::Left && t == Side::Right) || (s == Side::Right && t == Side::Left);
}

// Each segment's ends lie strictly on the two sides of the other's line: decided by the exact
// orientation signs, so no crossing is lost to round-off, however flat the angle. An end on
// the other's line (two neighbouring edges share one) decides at once.
bool properlyCross(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2) {
  auto across = [](const Point3& from, const Point3& to, const Point3& p, const Point3& q) {
    const Side first = planSide(from, to, p);
    return first != Side::On && opposite(first, planSide(from, to, q));
  };
  return across(a1, a2, b1, b2) && across(b1, b2, a1, a2);
}

// Where the lines of two properly crossing segments meet, on the first one.
Point3 crossingPoint(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2) {
  double ux = a2.x - a1.x, uy = a2.y - a1.y, vx = b2.x - b1.x, vy = b2.y - b1.y;
  double s = ((b1.x - a1.x) * vy - (b1.y - a1.y) * vx) / (ux * vy - uy * vx);
  return {a1.x + s * ux, a1.y + s * uy, a1.z};
}

bool atAnEnd(const Point3& x, const Point3& e1, const Point3& e2) {
  return samePoint(x, e1, false) || samePoint(x, e2, false);
}

// The point of the segment a-b nearest to p in plan, at a's height.
Point3 closestOnSegment(const Point3& p, const Point3& a, const Point3& b) {
  double ux = b.x - a.x, uy = b.y - a.y;
  double length2 = ux * ux + uy * uy;
  double s = length2 > 0.0 ? ((p.x - a.x) * ux + (p.y - a.y) * uy) / length2 : 0.0;
  s = std::clamp(s, 0.0, 1.0);
  return {a.x + s * ux, a.y + s * uy, a.z};
}

// planDistanceToSegment(p, a, b) <= distance. A distance is never shorter than either of its
// legs, so a leg longer than the distance decides without the distance itself.
bool withinPlanDistance(const Point3& p, const Point3& a, const Point3& b, double distance) {
  const Point3 c = closestOnSegment(p, a, b);
  if (std::fabs(p.x - c.x) > distance || std::fabs(p.y - c.y) > distance) return false;
  return distance2d(p, c) <= distance;
}

// The meetings of two segments in one plane that the module decides itself: a proper crossing,
// and each end that lies within drawingTolerance (a distance) of the other segment. The
// visitor sees each meeting point and stops the search by returning true.
template <class Visit>
bool planMeetings(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                  Visit visit) {
  if (properlyCross(a1, a2, b1, b2) && visit(crossingPoint(a1, a2, b1, b2))) return true;
  const Point3* ends[] = {&b1, &b2, &a1, &a2};
  for (int i = 0; i < 4; ++i) {
    const Point3& e = *ends[i];
    const Point3& s1 = i < 2 ? a1 : b1;
    const Point3& s2 = i < 2 ? a2 : b2;
    if (withinPlanDistance(e, s1, s2, drawingTolerance) && visit(e)) return true;
  }
  return false;
}

// Whether the segments meet: the module's own plan decision, or else the host's answer
// (acdbInters on segments), which it keeps in every case.
bool segmentsMeet(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2) {
  if (boxesApart(a1, a2, b1, b2)) return false;
  if (inOnePlane(a1, a2, b1, b2) && planMeetings(a1, a2, b1, b2, [](const Point3&) {
        return true;
      }))
    return true;
  Point3 at;
  return intersectHostLines(a1, a2, b1, b2, true, at);
}

// Whether the segments meet at a point that is not at once an end of both (samePoint in plan).
bool meetAwayFromSharedEnd(const Point3& a1, const Point3& a2, const Point3& b1,
                           const Point3& b2) {
  if (boxesApart(a1, a2, b1, b2)) return false;
  auto away = [&](const Point3& x) { return !(atAnEnd(x, a1, a2) && atAnEnd(x, b1, b2)); };
  if (inOnePlane(a1, a2, b1, b2) && planMeetings(a1, a2, b1, b2, away)) return true;
  Point3 at;
  return intersectHostLines(a1, a2, b1, b2, true, at) && away(at);
}

bool touches(const PointNode* p, const PointNode* q, const PointNode* u, const PointNode* t,
             const PointNode* w) {
  return p == u || p == t || p == w || q == u || q == t || q == w;
}

struct Edge {
  const Point3* from;
  const Point3* to;
};

// A proper crossing where no end of either edge lies within drawingTolerance of the other: a
// vertex snapped onto an edge, a little beyond it by round-off, touches.
bool crossBeyondTolerance(const Edge& a, const Edge& b) {
  if (!properlyCross(*a.from, *a.to, *b.from, *b.to)) return false;
  return !withinPlanDistance(*a.from, *b.from, *b.to, drawingTolerance) &&
         !withinPlanDistance(*a.to, *b.from, *b.to, drawingTolerance) &&
         !withinPlanDistance(*b.from, *a.from, *a.to, drawingTolerance) &&
         !withinPlanDistance(*b.to, *a.from, *a.to, drawingTolerance);
}

// One segment lies wholly on one side of the other's line, farther than twice the reach of
// every meeting test here: the module's and the host's. Most edges an index finds near a
// diagonal are so, and this spares them the host's intersection.
bool apartBeyondReach(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2) {
  auto beyondOneSide = [](const Point3& from, const Point3& to, const Point3& s, const Point3& t) {
    double dx = to.x - from.x, dy = to.y - from.y;
    double side = 2.0 * std::max(meetingReach(), drawingGeTol.equalPoint()) * std::sqrt(dx * dx + dy * dy);
    double ss = (s.x - from.x) * dy - (s.y - from.y) * dx;
    double st = (t.x - from.x) * dy - (t.y - from.y) * dx;
    return (ss > side && st > side) || (ss < -side && st < -side);
  };
  return beyondOneSide(a1, a2, b1, b2) || beyondOneSide(b1, b2, a1, a2);
}

}  // namespace

bool edgeMeetsDiagonal(const Point3& p, const Point3& q, const Point3& u, const Point3& w) {
  return !apartBeyondReach(p, q, u, w) && meetAwayFromSharedEnd(p, q, u, w);
}

bool segmentMeetsEdge(const Point3& a, const Point3& b, const Point3& p, const Point3& q) {
  return segmentsMeet(a, b, p, q);
}

// Segments that meet come within the host's tolerance of one meeting point each, or within
// drawingTolerance of each other: four times the prefilter's margin holds both with room.
double meetingSearchReach() {
  return 4.0 * std::max(meetingReach(), drawingGeTol.equalPoint());
}

double planDistanceToSegment(const Point3& p, const Point3& a, const Point3& b) {
  return distance2d(p, closestOnSegment(p, a, b));
}

bool contoursCross(ContourNode* contours) {
  ContourEdges edges(contours);
  return contoursCross(edges);
}

// Each edge is compared with the edges near it: a proper crossing needs a common point, so
// the two boxes meet. The grid gives those pairs at once when it fits.
bool contoursCross(ContourEdges& edges) {
  auto edge = [&edges](int i) {
    return Edge{&edges.ends[i].first->point, &edges.ends[i].second->point};
  };
  EdgeGrid grid(edges.segments());
  if (grid.fits())
    return grid.anyPairMeeting(
        [&](int a, int b) { return crossBeyondTolerance(edge(a), edge(b)); });
  for (std::size_t i = 0; i < edges.ends.size(); ++i) {
    const Edge first = edge(static_cast<int>(i));
    auto crosses = [&](int j) {
      if (static_cast<std::size_t>(j) <= i) return false;  // the pair is the other way round
      return crossBeyondTolerance(first, edge(j));
    };
    if (edges.tree().anyNear(*first.from, *first.to, crosses)) return true;
  }
  return false;
}

bool isSimplePolygon(PointNode* polygon) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    const Point3& p2 = nextVertex(polygon, p)->point;
    for (PointNode* q = p->next; q != nullptr; q = q->next) {
      const Point3& q2 = nextVertex(polygon, q)->point;
      if (boxesApart(p->point, p2, q->point, q2, false)) continue;
      Point3 x;
      bool meet = intersectLines2d(p->point, p2, q->point, q2, x, drawingGeTol, true);
      if (!meet && properlyCross(p->point, p2, q->point, q2)) {
        x = crossingPoint(p->point, p2, q->point, q2);
        meet = true;
      }
      if (meet && !atAnEnd(x, p->point, p2) && !atAnEnd(x, q->point, q2)) return false;
    }
  }
  return true;
}

bool diagonalCrossesEdges(PointNode* polygon, const PointNode* u, const PointNode* t,
                          const PointNode* w) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    const PointNode* q = nextVertex(polygon, p);
    if (touches(p, q, u, t, w)) continue;
    if (edgeMeetsDiagonal(p->point, q->point, u->point, w->point)) return true;
  }
  return false;
}

bool diagonalCrossesPolygon(PointNode* polygon, const PointNode* u, const PointNode* t,
                            const PointNode* w) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    const PointNode* q = nextVertex(polygon, p);
    if (!touches(p, q, u, t, w) && segmentsMeet(u->point, w->point, p->point, q->point))
      return true;
  }
  return false;
}

bool segmentCrossesRing(ContourNode* ring, const PointNode* u, const PointNode* t,
                        const PointNode* w) {
  for (ContourNode* n = ring; n != nullptr; n = n->next) {
    const PointNode* p = n->head;
    const PointNode* q = nextRingNode(ring, n)->head;
    if (!touches(p, q, u, t, w) && segmentsMeet(u->point, w->point, p->point, q->point))
      return true;
  }
  return false;
}

bool segmentCrossesContours(const PointNode* a, const PointNode* b, ContourNode* contours) {
  if (a == nullptr || b == nullptr || contours == nullptr) return false;
  for (ContourNode* c = contours; c != nullptr; c = c->next) {
    for (PointNode* p = c->head; p != nullptr; p = p->next) {
      const PointNode* q = nextVertex(c->head, p);
      if (p == a || p == b || q == a || q == b) continue;
      if (segmentMeetsEdge(a->point, b->point, p->point, q->point)) return true;
    }
  }
  return false;
}

}  // namespace trlv
