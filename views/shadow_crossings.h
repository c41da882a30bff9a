// The step every shadow clipping and union operation starts with: inserting the plan
// crossings of two polygons' edges into both.
#pragma once

#include <functional>

#include "core/geometry/point_list.h"

namespace trlv {

// How an operation inserts crossings: when a crossing counts as an existing end of an edge,
// and how an inserted node is stamped (edgeStart is the start of the edge it was put in).
struct CrossingRules {
  std::function<bool(const Point3&, const Point3&)> coincide;
  std::function<void(PointNode& inserted, const PointNode& edgeStart, bool intoP)> stamp;
};

struct CrossingResult {
  bool met = false;  // some edges meet, whether or not a node was inserted
  bool intoP = false;
  bool intoQ = false;
};

// The crossings of the edges of p (the polygon being clipped) with those of q (intersectLines2d
// on segments with drawingGeTol). Each crossing takes the z interpolated along p's edge by
// plan distance and goes into q after q's edge start and into p after p's edge start, unless it
// coincides with an end of that edge; inserted into p it becomes the end of the current edge.
CrossingResult insertCrossings(PointNode* p, PointNode* q, const CrossingRules& rules);

// The plan coincidence of samePoint (drawingTolerance) and of samePointXY (wide tolerance).
bool coincideNarrow(const Point3& a, const Point3& b);
bool coincideWide(const Point3& a, const Point3& b);

// Whether the plan boxes of segments a1-a2 and b1-b2 lie farther apart than two segments that
// meet (or a point within the drawing tolerance of a segment) ever do: the tests need not run.
bool edgeBoxesApart(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2);

}  // namespace trlv
