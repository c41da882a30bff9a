// A uniform grid in plan over the edges of polygons, hashed by cell, for the crossing check
// when the edges are of about one size: each edge then meets the few edges of its own few
// cells, where a search of the segment tree per edge walks down from the root. The grid says
// when it does not fit (a crowded cell, many edges spanning many cells), and the caller then
// asks the segment tree instead.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/geometry/segment_tree.h"

namespace trlv {

class EdgeGrid {
 public:
  // The segments' ids are their positions in the list; the cells are twice the mean length
  // of a segment (along x plus along y) wide.
  explicit EdgeGrid(const std::vector<Segment>& segments);

  // False when a cell holds too many segments or too many segments span too many cells, and
  // for a grid of no extent or of more cells across than an index holds.
  bool fits() const { return m_fits; }
  // Visits each pair of ids whose boxes meet (touching counts), once, lower id first, in no
  // particular order, until the visitor returns true; true when it did. For a grid that fits.
  template <class Visit>
  bool anyPairMeeting(Visit visit) const;

 private:
  struct Slot {
    std::int64_t key = kNoKey;
    int first = -1;  // the first entry of the cell
    int count = 0;
  };
  struct Entry {
    int id;
    int next;  // the next entry of the same cell, or -1
  };
  struct CellRange {
    std::int64_t x0, y0, x1, y1;
  };
  static constexpr std::int64_t kNoKey = -1;

  CellRange cellsOf(const PlanBox& box) const;
  std::int64_t keyOf(std::int64_t x, std::int64_t y) const { return x * m_rows + y; }
  std::size_t home(std::int64_t key) const;
  void add(int id);
  void addToCell(int id, std::int64_t key);
  void grow();
  // The cell holding the lower corner of where the two boxes, which meet, overlap.
  std::int64_t overlapKey(const PlanBox& a, const PlanBox& b) const;

  std::vector<PlanBox> m_boxes;  // by id
  std::vector<Slot> m_slots;     // open addressing, a power of two of them
  std::vector<Entry> m_entries;
  std::vector<int> m_long;  // segments spanning too many cells, in no cell
  int m_used = 0;           // slots holding a cell
  double m_originX = 0.0, m_originY = 0.0, m_perCell = 0.0;  // cells per unit of length
  std::int64_t m_rows = 0;
  bool m_fits = false;
};

template <class Visit>
bool EdgeGrid::anyPairMeeting(Visit visit) const {
  // A pair shares many cells; it is met in the one holding the lower corner of its overlap.
  for (const Slot& s : m_slots) {
    if (s.key == kNoKey) continue;
    for (int e = s.first; e >= 0; e = m_entries[e].next)
      for (int f = m_entries[e].next; f >= 0; f = m_entries[f].next) {
        int a = std::min(m_entries[e].id, m_entries[f].id);
        int b = std::max(m_entries[e].id, m_entries[f].id);
        if (!m_boxes[a].meets(m_boxes[b]) || overlapKey(m_boxes[a], m_boxes[b]) != s.key)
          continue;
        if (visit(a, b)) return true;
      }
  }
  // The long segments are in no cell: each against every other segment.
  const int n = static_cast<int>(m_boxes.size());
  std::vector<char> isLong(n, 0);
  for (int id : m_long) isLong[id] = 1;
  for (int l : m_long)
    for (int id = 0; id < n; ++id) {
      if (id == l || (isLong[id] != 0 && id < l) || !m_boxes[l].meets(m_boxes[id])) continue;
      if (visit(std::min(l, id), std::max(l, id))) return true;
    }
  return false;
}

}  // namespace trlv
