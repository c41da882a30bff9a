// A uniform grid in plan over segments (and points, as segments of no length), for the
// searches of the hole bridging and the ear clipping: which filed segments come near a
// segment or a point.
#pragma once

#include <algorithm>
#include <vector>

#include "core/geometry/point3.h"

namespace trlv {

// The plan box of a set of points.
struct PlanBox {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  bool empty = true;
  void add(const Point3& p);
};

class SegmentGrid {
 public:
  // A grid over the box with about one cell per expected segment. A segment is filed in
  // every cell within reach of it, and a query looks in every cell within reach of its own
  // segment, so any two segments at most twice the reach apart in plan meet in a cell; points
  // outside the box fall into the border cells.
  SegmentGrid(const PlanBox& box, int expected, double reach);

  // Files the segment a-b under the id (ids are small non-negative integers).
  void insert(int id, const Point3& a, const Point3& b);
  // Takes out the id filed with the same a-b.
  void erase(int id, const Point3& a, const Point3& b);
  // Every id filed near the segment a-b, each once, in no particular order; the visitor
  // stops the search by returning true, and so does the call.
  template <class Visit>
  bool anyNear(const Point3& a, const Point3& b, Visit visit) {
    ++m_query;
    bool stop = false;
    forEachCell(a, b, [&](std::vector<int>& cell) {
      for (int id : cell) {
        if (stop) return;
        if (m_seen[id] == m_query) continue;
        m_seen[id] = m_query;
        stop = visit(id);
      }
    });
    return stop;
  }

 private:
  int column(double x) const;
  int row(double y) const;
  template <class Each>
  void forEachCell(const Point3& a, const Point3& b, Each each);

  PlanBox m_box;
  double m_reach = 0.0;
  double m_cell = 1.0;
  int m_columns = 1, m_rows = 1;
  std::vector<std::vector<int>> m_cells;
  std::vector<unsigned> m_seen;  // the query that last saw each id
  unsigned m_query = 0;
};

// The cells within reach of a-b, row by row: in each row band the part of the segment that
// lies within reach of the band, widened by the reach.
template <class Each>
void SegmentGrid::forEachCell(const Point3& a, const Point3& b, Each each) {
  double loY = std::min(a.y, b.y), hiY = std::max(a.y, b.y);
  int firstRow = row(loY - m_reach), lastRow = row(hiY + m_reach);
  double dy = b.y - a.y;
  for (int r = firstRow; r <= lastRow; ++r) {
    double bandLo = std::max(loY, m_box.minY + r * m_cell - m_reach);
    double bandHi = std::min(hiY, m_box.minY + (r + 1) * m_cell + m_reach);
    if (r == firstRow) bandLo = loY;
    if (r == lastRow) bandHi = hiY;
    double x1 = a.x, x2 = b.x;
    if (dy != 0.0) {  // exact: a horizontal segment spans its whole x range in every band
      x1 = a.x + (b.x - a.x) * std::clamp((bandLo - a.y) / dy, 0.0, 1.0);
      x2 = a.x + (b.x - a.x) * std::clamp((bandHi - a.y) / dy, 0.0, 1.0);
    }
    int firstColumn = column(std::min(x1, x2) - m_reach);
    int lastColumn = column(std::max(x1, x2) + m_reach);
    for (int c = firstColumn; c <= lastColumn; ++c) each(m_cells[r * m_columns + c]);
  }
}

}  // namespace trlv
