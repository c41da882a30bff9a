// Indexes in plan for the terrain model: points found within a tolerance of a place, and
// point-in-polygon answers over many edges, each in about log n instead of n.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/geometry/point3.h"

namespace trlv {

// The points sorted by the square cell of the tolerance that holds them. Two points are
// equal in plan when |dx| and |dy| are at most the tolerance, as samePoint says.
class PlanPointGrid {
 public:
  PlanPointGrid(const std::vector<Point3>& points, double tolerance);
  // The last point, in list order, equal in plan to p; -1 when none.
  int find(const Point3& p) const;
  // The first point, in list order, equal in plan to a later one; -1 when none.
  int firstOverlapped() const;

 private:
  using Cell = std::pair<std::int64_t, std::int64_t>;
  Cell cellOf(const Point3& p) const;
  bool equal(const Point3& a, const Point3& b) const;
  template <class Each>
  void forNear(const Point3& p, Each each) const;

  const std::vector<Point3>& m_points;
  double m_tolerance;
  double m_cell;
  std::vector<std::pair<Cell, int>> m_sorted;
};

// pointInPolygon of one polygon, or of several disjoint ones read as one (inside any of them),
// with its boundary band: the edges are kept in horizontal slabs, so that a point is tested
// against the edges of its own slab only.
class PlanPolygonIndex {
 public:
  // Each polygon closed, its vertices in order; the boundary band is bandTolerance wide by
  // the distance-sum rule of isPointOnSegment2d.
  PlanPolygonIndex(const std::vector<std::vector<Point3>>& polygons, double bandTolerance);
  // 1 inside, 0 outside, by the ray test toward -x with edges half-open in y; a point in the
  // band of an edge gives 2 with kBoundaryOnIsTwo and 0 with kBoundaryOnIsOut first.
  int locate(const Point3& p, int boundaryMode) const;

 private:
  struct Edge {
    Point3 a, b;
  };
  int slabOf(double y) const;

  double m_band;
  double m_bottom = 0.0;
  double m_slabHeight = 1.0;
  std::vector<Edge> m_edges;
  std::vector<std::vector<int>> m_slabs;  // edge indices whose band meets each slab
};

}  // namespace trlv
