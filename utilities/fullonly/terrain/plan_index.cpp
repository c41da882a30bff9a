// Indexes in plan for the terrain model.
#include "utilities/fullonly/terrain/plan_index.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"

namespace trlv {

namespace {
// The cell of a zero tolerance: any positive size finds exact repeats.
constexpr double kExactCell = 1.0;
}  // namespace

// The grid refers to the caller's vector instead of copying it, so points must outlive the grid
// and stay unchanged: m_sorted holds cells worked out here once.
PlanPointGrid::PlanPointGrid(const std::vector<Point3>& points, double tolerance)
    : m_points(points), m_tolerance(tolerance), m_cell(tolerance > 0.0 ? tolerance : kExactCell) {
  m_sorted.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) m_sorted.push_back({cellOf(points[i]), static_cast<int>(i)});
  std::sort(m_sorted.begin(), m_sorted.end());
}

PlanPointGrid::Cell PlanPointGrid::cellOf(const Point3& p) const {
  // Floor keeps the cells equally wide across zero: with a cell of 1, -0.5 falls in -1 and 0.5 in
  // 0, where a plain cast would put both in 0.
  return {static_cast<std::int64_t>(std::floor(p.x / m_cell)), static_cast<std::int64_t>(std::floor(p.y / m_cell))};
}

bool PlanPointGrid::equal(const Point3& a, const Point3& b) const {
  return std::fabs(a.x - b.x) <= m_tolerance && std::fabs(a.y - b.y) <= m_tolerance;
}

// Every point equal in plan to p lies in p's cell or one of its eight neighbours.
template <class Each>
void PlanPointGrid::forNear(const Point3& p, Each each) const {
  const Cell c = cellOf(p);
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      const Cell key{c.first + dx, c.second + dy};
      // Index -1 sorts before every real index, so the search lands on the first entry of the
      // cell.
      auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), std::make_pair(key, -1));
      for (; it != m_sorted.end() && it->first == key; ++it)
        if (equal(m_points[it->second], p)) each(it->second);
    }
  }
}

int PlanPointGrid::find(const Point3& p) const {
  int last = -1;
  // Cells are visited by position, not in list order, so the largest index has to be kept.
  forNear(p, [&last](int i) { last = std::max(last, i); });
  return last;
}

int PlanPointGrid::firstOverlapped() const {
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    bool overlapped = false;
    // A point always finds itself, so only another index counts as a partner.
    forNear(m_points[i], [&](int j) { overlapped = overlapped || j != static_cast<int>(i); });
    // The first point with any partner: a partner before it would have been found first.
    if (overlapped) return static_cast<int>(i);
  }
  return -1;
}

PlanPolygonIndex::PlanPolygonIndex(const std::vector<std::vector<Point3>>& polygons, double bandTolerance)
    : m_band(bandTolerance) {
  for (const std::vector<Point3>& polygon : polygons)
    for (std::size_t i = 0; i < polygon.size(); ++i) m_edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
  if (m_edges.empty()) return;
  // Start points are enough for the y range, as each vertex starts exactly one edge.
  double top = m_edges.front().a.y;
  m_bottom = top;
  for (const Edge& e : m_edges) {
    m_bottom = std::min(m_bottom, e.a.y);
    top = std::max(top, e.a.y);
  }
  m_slabs.resize(m_edges.size());
  // The lower limit keeps the height above zero when all vertices share one y, since slabOf
  // divides by it.
  m_slabHeight = std::max((top - m_bottom) / static_cast<double>(m_slabs.size()), m_band > 0.0 ? m_band : kExactCell);
  for (std::size_t i = 0; i < m_edges.size(); ++i) {
    const Edge& e = m_edges[i];
    // The band of an edge of length L lies within an ellipse about it whose half width is
    // sqrt(band * L / 2 + band^2 / 4).
    const double length = distance2d(e.a, e.b);
    // With band 0.01 and length 100 the half width is about 0.707, far more than the band itself;
    // the added band is a margin.
    const double reach = std::sqrt(m_band * length / 2.0 + m_band * m_band / 4.0) + m_band;
    const int from = slabOf(std::min(e.a.y, e.b.y) - reach), to = slabOf(std::max(e.a.y, e.b.y) + reach);
    for (int s = from; s <= to; ++s) m_slabs[static_cast<std::size_t>(s)].push_back(static_cast<int>(i));
  }
}

int PlanPolygonIndex::slabOf(double y) const {
  const double s = std::floor((y - m_bottom) / m_slabHeight);
  // Clamping before the cast keeps a far y within int range. It also puts the top itself in the
  // last slab: 4 slabs of 25 from 0 give 4 for y = 100, clamped to 3.
  return static_cast<int>(std::clamp(s, 0.0, static_cast<double>(m_slabs.size() - 1)));
}

int PlanPolygonIndex::locate(const Point3& p, int boundaryMode) const {
  if (m_edges.empty()) return 0;
  const std::vector<int>& slab = m_slabs[static_cast<std::size_t>(slabOf(p.y))];
  if (boundaryMode != kBoundaryRayTest) {
    for (int i : slab)
      if (isPointOnSegment2d(p, m_edges[i].a, m_edges[i].b, m_band)) return boundaryMode == kBoundaryOnIsTwo ? 2 : 0;
  }
  int inside = 0;
  for (int i : slab) {
    const Point3 &a = m_edges[i].a, &b = m_edges[i].b;
    // Half-open ends count a vertex at p.y once where the boundary passes through it: at y = 5, an
    // edge from 0 to 5 spans and one from 5 to 10 does not. Horizontal edges never span, so the
    // division below is never by zero.
    const bool spans = (a.y < p.y && p.y <= b.y) || (b.y < p.y && p.y <= a.y);
    if (!spans) continue;
    const double x = a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
    // Odd crossings to the left mean inside: for a square from x = 0 to 10, x = 4 passes one edge
    // and x = 12 passes two.
    if (x < p.x) inside ^= 1;
  }
  return inside;
}

}  // namespace trlv
