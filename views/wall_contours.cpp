// Wall contours closed by the cut edges of other materials.
#include "views/wall_contours.h"

#include <cmath>
#include <optional>

#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {
namespace {

// Turns pairs of facing wall edges into closed contours. traceWallContours gathers the edges of
// the non-wall groups once, then hands pairs of loose edges of each wall group to facingEdgePair,
// which aligns their directions and tells the side. The side sets the order in which wallContour
// takes the two edges, and walk finds the path joining them at either end. Distances and angles
// use x and y only.
double planDistance(const Point3& a, const Point3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The line counts as endless: t is not clamped, so the foot can fall past either end, and
// facingEdgePair tests the overlap separately. The line needs a length in plan, as t is divided by
// its square.
Point3 footOn(const SectionEdge& line, const Point3& p) {
  const double dx = line.end.x - line.start.x, dy = line.end.y - line.start.y;
  const double t = ((p.x - line.start.x) * dx + (p.y - line.start.y) * dy) / (dx * dx + dy * dy);
  return {line.start.x + t * dx, line.start.y + t * dy, 0.0};
}

bool touchesAnother(const std::vector<SectionEdge>& edges, std::size_t i, double tolerance) {
  for (std::size_t j = 0; j < edges.size(); ++j) {
    if (j == i) continue;
    // Only end points are compared; an edge that ends midway along another does not touch it here.
    for (const Point3* a : {&edges[i].start, &edges[i].end})
      for (const Point3* b : {&edges[j].start, &edges[j].end})
        if (planDistance(*a, *b) < tolerance) return true;
  }
  return false;
}

// The counter-clockwise angle from direction u to direction v, in [0, 2 pi).
double turn(double ux, double uy, double vx, double vy) {
  // From (1, 0) to (0, -1) the difference is -pi/2, which the loops bring to 3 pi/2.
  double a = std::atan2(vy, vx) - std::atan2(uy, ux);
  while (a < 0.0) a += 2.0 * M_PI;
  while (a >= 2.0 * M_PI) a -= 2.0 * M_PI;
  return a;
}

using EdgeRefs = std::vector<const SectionEdge*>;

// Walks from the point along the edges, each turned to leave the point, taking the sharpest
// turn from the way back, until an edge ends at the goal; the edges walked (turned), or none.
std::optional<std::vector<SectionEdge>> walk(const EdgeRefs& edges, Point3 at, Point3 back, const Point3& goal) {
  std::vector<SectionEdge> path;
  std::vector<bool> used(edges.size(), false);
  // The empty test makes the walk take at least one edge even if it starts at the goal.
  while (path.empty() || planDistance(path.back().end, goal) >= drawingTolerance) {
    std::optional<std::size_t> best;
    SectionEdge bestEdge;
    double bestAngle = 0.0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
      if (used[i]) continue;
      SectionEdge e = *edges[i];
      if (planDistance(e.end, at) < drawingTolerance) std::swap(e.start, e.end);
      if (planDistance(e.start, at) >= drawingTolerance) continue;
      const double angle = turn(back.x - at.x, back.y - at.y, e.end.x - at.x, e.end.y - at.y);
      if (!best || angle < bestAngle) {
        best = i;
        bestEdge = e;
        bestAngle = angle;
      }
    }
    // The choice is never taken back, so a dead end fails the whole walk even if another branch
    // would have reached the goal.
    if (!best) return std::nullopt;
    used[*best] = true;
    path.push_back(bestEdge);
    back = at;
    at = bestEdge.end;
  }
  return path;
}

std::optional<PointList> wallContour(const SectionEdge& f, const SectionEdge& g, const EdgeRefs& others) {
  // The corners run from f's end to g's end, then from g's start to f's start; f and g themselves
  // are the straight links between the two walks.
  const auto ahead = walk(others, f.end, f.start, g.end);
  if (!ahead) return std::nullopt;
  const auto behind = walk(others, g.start, g.end, f.start);
  if (!behind) return std::nullopt;
  // Every point of both walks: a walk of one edge still gives both its ends, so that the
  // contour runs round the wall's cut and not across it.
  std::vector<Point3> corners;
  for (const auto* path : {&*ahead, &*behind}) {
    for (const SectionEdge& e : *path) corners.push_back(e.start);
    corners.push_back(path->back().end);
  }
  return closedPolygon(corners);
}

}  // namespace

int facingEdgePair(const SectionEdge& a, SectionEdge& b, double limit) {
  const Point3 fs = footOn(a, b.start), fe = footOn(a, b.end);
  if (planDistance(fs, b.start) > limit || planDistance(fe, b.end) > limit) return 0;
  // The last two tests catch an a that lies wholly between the feet of a longer b.
  const bool overlap = isPointOnSegment2d(fs, a.start, a.end, drawingTolerance) ||
                       isPointOnSegment2d(fe, a.start, a.end, drawingTolerance) ||
                       isPointOnSegment2d(a.start, fs, fe, drawingTolerance) ||
                       isPointOnSegment2d(a.end, fs, fe, drawingTolerance);
  if (!overlap) return 0;
  const double ax = a.end.x - a.start.x, ay = a.end.y - a.start.y;
  if (ax * (b.end.x - b.start.x) + ay * (b.end.y - b.start.y) < 0.0) std::swap(b.start, b.end);
  const Point3 foot = footOn(a, b.start);
  // With a from (0, 0) to (4, 0) and b starting at (1, -0.3), cross is 0.3 * 4 = 1.2: b lies to
  // the right of a, giving 1.
  const double cross = (b.start.x - foot.x) * ay - (b.start.y - foot.y) * ax;
  return cross > 0.0 ? 1 : 2;
}

void traceWallContours(std::vector<SectionGroup>& groups, double limit, std::vector<PointList>& contours) {
  // These point into the groups' own edge lists, which must not be resized while the tracing runs.
  EdgeRefs others;
  for (const SectionGroup& group : groups)
    if (!group.wall)
      for (const SectionEdge& e : group.edges) others.push_back(&e);
  for (SectionGroup& group : groups) {
    if (!group.wall) continue;
    std::vector<bool> marked(group.edges.size(), false);
    for (std::size_t i = 0; i < group.edges.size(); ++i) {
      if (touchesAnother(group.edges, i, drawingTolerance)) continue;
      marked[i] = true;
      for (std::size_t j = i + 1; j < group.edges.size(); ++j) {
        if (marked[j] || touchesAnother(group.edges, j, drawingTolerance)) continue;
        // A copy, because facingEdgePair may exchange its ends and the group's edge must stay as
        // it is.
        SectionEdge b = group.edges[j];
        const int side = facingEdgePair(group.edges[i], b, limit);
        if (side == 0) continue;
        // The smallest turn in walk bears to the right, so the right-hand edge of the pair goes
        // second.
        auto contour = side == 1 ? wallContour(group.edges[i], b, others) : wallContour(b, group.edges[i], others);
        if (!contour) continue;
        marked[j] = true;
        contours.insert(contours.begin(), std::move(*contour));
      }
    }
  }
}

}  // namespace trlv
