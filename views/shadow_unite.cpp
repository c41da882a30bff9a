// The union step that replaces two overlapping shadow polygons by the outline of their union:
// with the crossings inserted into both, the edges of either that bound the union are linked
// into one outline. Both polygons run counter-clockwise (the pair passes orient them).
//
// The crossings are taken with the drawing tolerance, not the wide one: a crossing moved onto
// a vertex a wide tolerance away lets the two boundaries pass each other there, and the
// outline walked from them could cross itself. The steps before this one have already joined
// what touches within the wide tolerance.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_loops.h"
#include "views/shadow_pairs.h"
#include "views/shadow_polygons.h"
#include "views/shadow_union.h"

namespace trlv {
namespace {

struct Edge {
  Point3 from, to;
};

enum class Match { None, SameWay, Opposite };

// Whether an edge of the other polygon has the same ends, and which way.
Match matchingEdge(const Point3& a, const Point3& b, PointNode* other) {
  for (PointNode* v = other; v != nullptr; v = v->next) {
    const Point3& c = v->point;
    const Point3& d = nextVertex(other, v)->point;
    if (coincideNarrow(a, c) && coincideNarrow(b, d)) return Match::SameWay;
    if (coincideNarrow(a, d) && coincideNarrow(b, c)) return Match::Opposite;
  }
  return Match::None;
}

// Whether the edge a-b of one polygon bounds the union with the other: not when it runs inside
// the other. An edge the other shares the same way bounds it once: keepShared says whether this
// polygon's copy does; one shared the opposite way lies between them. Any other edge lies
// inside or outside the other all along (the crossings are inserted), and its middle, by the
// ray test alone, tells which: near the other's boundary it is a sliver, kept only when it
// lies outside.
bool boundsUnion(const Point3& a, const Point3& b, PointNode* other, bool keepShared) {
  const Match match = matchingEdge(a, b, other);
  if (match != Match::None) return match == Match::SameWay && keepShared;
  Point3 mid;
  midPoint(a, b, mid);
  return shadowPointInPolygon(mid, other, kBoundaryRayTest) == 0;
}

void addBoundingEdges(PointNode* polygon, PointNode* other, bool keepShared,
                      std::vector<Edge>& edges) {
  for (PointNode* v = polygon; v != nullptr; v = v->next) {
    const Point3& b = nextVertex(polygon, v)->point;
    if (boundsUnion(v->point, b, other, keepShared)) edges.push_back({v->point, b});
  }
}

// How far the boundary turns from the direction of one edge into that of the next, in
// (-pi, pi]: negative to the right.
double turn(const Edge& in, const Edge& out) {
  const double ix = in.to.x - in.from.x, iy = in.to.y - in.from.y;
  const double ox = out.to.x - out.from.x, oy = out.to.y - out.from.y;
  return std::atan2(ix * oy - iy * ox, ix * ox + iy * oy);
}

// The edges by the x of their starts, for finding those that start at a point.
class EdgeStarts {
 public:
  explicit EdgeStarts(const std::vector<Edge>& edges) : m_edges(edges), m_byX(edges.size()) {
    for (std::size_t k = 0; k < m_byX.size(); ++k) m_byX[k] = k;
    std::sort(m_byX.begin(), m_byX.end(),
              [&](std::size_t a, std::size_t b) { return edges[a].from.x < edges[b].from.x; });
  }
  // The edges starting at the point (coincideNarrow), in the order of the list.
  std::vector<std::size_t> at(const Point3& p) const {
    auto first = std::lower_bound(m_byX.begin(), m_byX.end(), p.x - drawingTolerance,
                                  [&](std::size_t k, double x) { return m_edges[k].from.x < x; });
    std::vector<std::size_t> found;
    for (auto it = first; it != m_byX.end() && m_edges[*it].from.x <= p.x + drawingTolerance; ++it)
      if (coincideNarrow(m_edges[*it].from, p)) found.push_back(*it);
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  const std::vector<Edge>& m_edges;
  std::vector<std::size_t> m_byX;
};

// The edge the outline takes after the current one: of those not yet taken (or the first,
// which closes it) that start at its end, the one turning farthest to the right. Where the
// boundary meets itself that keeps the outline outside what it has gone round. -1 when none
// starts there.
int nextEdge(const std::vector<Edge>& edges, const EdgeStarts& starts,
             const std::vector<bool>& taken, std::size_t current) {
  int best = -1;
  double rightmost = INFINITY;
  for (std::size_t k : starts.at(edges[current].to)) {
    if (taken[k] && k != 0) continue;
    const double t = turn(edges[current], edges[k]);
    if (t < rightmost) rightmost = t, best = static_cast<int>(k);
  }
  return best;
}

// Links every edge into one closed outline of their ends; false when they make more than one
// (the union rings a hole) or do not close.
bool linkOutline(const std::vector<Edge>& edges, std::vector<Point3>& outline) {
  if (edges.empty()) return false;
  const EdgeStarts starts(edges);
  std::vector<bool> taken(edges.size(), false);
  taken[0] = true;
  outline.clear();
  for (std::size_t current = 0;;) {
    outline.push_back(edges[current].to);
    const int next = nextEdge(edges, starts, taken, current);
    if (next <= 0) return next == 0 && outline.size() == edges.size();
    current = static_cast<std::size_t>(next);
    taken[current] = true;
  }
}

double perimeter(PointNode* polygon) {
  double length = 0.0;
  for (const PointNode* v = polygon; v != nullptr; v = v->next)
    length += distance2d(v->point, nextVertex(polygon, v)->point);
  return length;
}

// The outlines that replace the pair: their loops, each without collinear vertices; none when
// the union rings a hole, or comes out smaller than either part (it went round the inside: the
// wide tolerance along both boundaries is what it may lose).
std::vector<PointList> unionOutlines(const std::vector<Point3>& outline, PointNode* r, PointNode* s) {
  std::vector<Loop> loops;
  if (!outlineLoops(outline, loops)) return {};
  std::vector<PointList> out;
  double area = 0.0;
  for (const Loop& loop : loops) {
    out.emplace_back(removeCollinearVertices(polygonFrom(loop), false));
    if (countNodes(out.back().get()) < 3) return {};
    area += shoelaceArea(out.back().get());
  }
  const double slack = shadowWideTolerance() * (perimeter(r) + perimeter(s));
  if (area < std::max(shoelaceArea(r), shoelaceArea(s)) - slack) return {};
  return out;
}

// Two loops (the union touches itself at a vertex) take the places of the pair.
PairOutcome replacePair(ContourNode& r, ContourNode& s, std::vector<PointList>& outlines) {
  replacePoints(r, outlines[0].release());
  if (outlines.size() == 1) return PairOutcome::DropSecond;
  replacePoints(s, outlines[1].release());
  return PairOutcome::Changed;
}

PairOutcome unitePair(ContourNode& r, ContourNode& s) {
  if (insertPairCrossings(r, s, coincideNarrow).met) {
    insertVerticesOnEdges(r, s.head);
    insertVerticesOnEdges(s, r.head);
    std::vector<Edge> edges;
    addBoundingEdges(r.head, s.head, true, edges);
    addBoundingEdges(s.head, r.head, false, edges);
    // Polygons that keep every edge only touch: there is nothing to unite.
    const bool overlap = static_cast<int>(edges.size()) < countNodes(r.head) + countNodes(s.head);
    std::vector<Point3> outline;
    if (overlap && linkOutline(edges, outline)) {
      std::vector<PointList> outlines = unionOutlines(outline, r.head, s.head);
      if (!outlines.empty() && outlines.size() <= 2) return replacePair(r, s, outlines);
    }
  }
  removeInsertedNodes(r);
  removeInsertedNodes(s);
  if (isPolygonInside(s.head, r.head) == 1) return PairOutcome::DropSecond;
  if (isPolygonInside(r.head, s.head) == 1) return PairOutcome::DropFirst;
  return PairOutcome::Unchanged;
}

}  // namespace

ContourNode* uniteOverlappingShadows(ContourNode* polygons) {
  return repeatOverPairs(polygons, unitePair);
}

}  // namespace trlv
