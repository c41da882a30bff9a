// A uniform grid in plan over the edges of polygons, hashed by cell.
#include "core/geometry/edge_grid.h"

#include <cmath>

namespace trlv {

namespace {

// A cell holding more entries than this, or more segments than this spanning more than
// kLongCells cells, makes the pairs cost more than the tree's searches: the grid does not fit.
constexpr int kCrowdedCell = 48;
constexpr int kManyLong = 16;
constexpr std::int64_t kLongCells = 16;
// Cells across the grid's extent beyond which cell indices could overflow.
constexpr double kMostCellsAcross = 1e9;

}  // namespace

EdgeGrid::EdgeGrid(const std::vector<Segment>& segments) {
  PlanBox extent;
  double length = 0.0;
  m_boxes.reserve(segments.size());
  for (const Segment& s : segments) {
    m_boxes.push_back(boxOf(s));
    extent.add(s.a);
    extent.add(s.b);
    length += std::fabs(s.b.x - s.a.x) + std::fabs(s.b.y - s.a.y);  // a size, not a distance
  }
  if (segments.empty()) return;
  m_perCell = 0.5 * static_cast<double>(segments.size()) / length;
  const double across = std::max(extent.maxX - extent.minX, extent.maxY - extent.minY) * m_perCell;
  if (!(m_perCell > 0.0) || !(across < kMostCellsAcross)) return;  // also when not finite
  m_originX = extent.minX;
  m_originY = extent.minY;
  m_rows = static_cast<std::int64_t>((extent.maxY - extent.minY) * m_perCell) + 1;
  std::size_t slots = 16;
  while (slots < 2 * segments.size()) slots *= 2;
  m_slots.resize(slots);
  m_entries.reserve(3 * segments.size());
  m_fits = true;
  for (int id = 0; id < static_cast<int>(segments.size()) && m_fits; ++id) add(id);
}

// Cells by the floor of the coordinate times the cells per unit, which grows with the
// coordinate, so that the cells of a point inside a box lie within the box's cells.
EdgeGrid::CellRange EdgeGrid::cellsOf(const PlanBox& box) const {
  auto cell = [this](double v, double origin) {
    return static_cast<std::int64_t>(std::floor((v - origin) * m_perCell));
  };
  return {cell(box.minX, m_originX), cell(box.minY, m_originY), cell(box.maxX, m_originX),
          cell(box.maxY, m_originY)};
}

std::int64_t EdgeGrid::overlapKey(const PlanBox& a, const PlanBox& b) const {
  PlanBox corner;
  corner.add({std::max(a.minX, b.minX), std::max(a.minY, b.minY), 0.0});
  const CellRange r = cellsOf(corner);
  return keyOf(r.x0, r.y0);
}

std::size_t EdgeGrid::home(std::int64_t key) const {
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;  // Fibonacci hashing
  return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * kSpread) >> 20) &
         (m_slots.size() - 1);
}

void EdgeGrid::add(int id) {
  const CellRange r = cellsOf(m_boxes[id]);
  if ((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kLongCells) {
    m_long.push_back(id);
    if (static_cast<int>(m_long.size()) > kManyLong) m_fits = false;
    return;
  }
  for (std::int64_t x = r.x0; x <= r.x1; ++x)
    for (std::int64_t y = r.y0; y <= r.y1; ++y) addToCell(id, keyOf(x, y));
}

void EdgeGrid::addToCell(int id, std::int64_t key) {
  if (2 * (m_used + 1) > static_cast<int>(m_slots.size())) grow();
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = home(key);
  while (m_slots[i].key != key && m_slots[i].key != kNoKey) i = (i + 1) & mask;
  Slot& s = m_slots[i];
  if (s.key == kNoKey) {
    s.key = key;
    ++m_used;
  }
  m_entries.push_back({id, s.first});
  s.first = static_cast<int>(m_entries.size()) - 1;
  if (++s.count > kCrowdedCell) m_fits = false;
}

void EdgeGrid::grow() {
  std::vector<Slot> old(m_slots.size() * 2);
  old.swap(m_slots);
  const std::size_t mask = m_slots.size() - 1;
  for (const Slot& s : old) {
    if (s.key == kNoKey) continue;
    std::size_t i = home(s.key);
    while (m_slots[i].key != kNoKey) i = (i + 1) & mask;
    m_slots[i] = s;
  }
}

}  // namespace trlv
