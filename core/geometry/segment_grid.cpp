// A uniform grid in plan over segments.
#include "core/geometry/segment_grid.h"

#include <algorithm>
#include <cmath>

namespace trlv {

namespace {

// Room for the round-off of the band arithmetic, relative to the grid's extent.
constexpr double kRelativeSlack = 1e-9;
// Enough cells for a cell per segment, few enough that an empty grid stays small.
constexpr int kMaxCellsPerSide = 2048;

int cellOf(double offset, double cell, int count) {
  double f = offset / cell;
  if (!(f >= 0.0)) return 0;  // also a coordinate that is not a number
  if (f >= count) return count - 1;
  return static_cast<int>(f);
}

}  // namespace

void PlanBox::add(const Point3& p) {
  if (empty) {
    minX = maxX = p.x;
    minY = maxY = p.y;
    empty = false;
    return;
  }
  minX = std::min(minX, p.x);
  maxX = std::max(maxX, p.x);
  minY = std::min(minY, p.y);
  maxY = std::max(maxY, p.y);
}

SegmentGrid::SegmentGrid(const PlanBox& box, int expected, double reach)
    : m_box(box), m_reach(reach) {
  double width = box.maxX - box.minX, height = box.maxY - box.minY;
  double side = std::max(width, height);
  if (std::isfinite(side) && side > 0.0) {
    double perSide = std::clamp(std::sqrt(std::max(expected, 1)), 1.0, double(kMaxCellsPerSide));
    m_cell = side / perSide;
    m_columns = std::clamp(static_cast<int>(width / m_cell) + 1, 1, kMaxCellsPerSide);
    m_rows = std::clamp(static_cast<int>(height / m_cell) + 1, 1, kMaxCellsPerSide);
    m_reach += kRelativeSlack * side;
  }
  m_cells.resize(static_cast<std::size_t>(m_columns) * m_rows);
}

int SegmentGrid::column(double x) const { return cellOf(x - m_box.minX, m_cell, m_columns); }

int SegmentGrid::row(double y) const { return cellOf(y - m_box.minY, m_cell, m_rows); }

void SegmentGrid::insert(int id, const Point3& a, const Point3& b) {
  if (static_cast<std::size_t>(id) >= m_seen.size()) m_seen.resize(id + 1, 0);
  forEachCell(a, b, [id](std::vector<int>& cell) { cell.push_back(id); });
}

void SegmentGrid::erase(int id, const Point3& a, const Point3& b) {
  forEachCell(a, b, [id](std::vector<int>& cell) {
    auto at = std::find(cell.begin(), cell.end(), id);
    if (at == cell.end()) return;
    *at = cell.back();
    cell.pop_back();
  });
}

}  // namespace trlv
