// A uniform grid over the view in plan, counted in the cells of the view's cell bounds: an
// item is filed under every square its cell bounds touch in x and y, so that a search meets
// only the items whose bounds may overlap a box (overlapXY) instead of whole lists.
//
// Each item is filed with the region of the list it is in and its sequence (later items stand
// nearer the head of their list), so that a search answers in the order in which the regions'
// lists hold them and the steps visit items as they would walking the lists.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "views/view_segments.h"

namespace trlv {

template <typename T>
class PlanGrid {
 public:
  struct Entry {
    T* item;
    int region;
    std::uint64_t sequence;
  };

  // Squares over the cells from (lowX, lowY) to (highX, highY), about squaresPerAxis of them
  // along each axis; bounds outside that span are filed under the border squares.
  void reset(int lowX, int lowY, int highX, int highY, int squaresPerAxis) {
    m_lowX = lowX;
    m_lowY = lowY;
    const int span = std::max(highX - lowX, highY - lowY) + 1;
    m_side = std::max(1, (span + squaresPerAxis - 1) / squaresPerAxis);
    m_columns = (highX - lowX) / m_side + 1;
    m_rows = (highY - lowY) / m_side + 1;
    m_squares.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), {});
  }

  void insert(T* item, const CellBox& box, int region, std::uint64_t sequence) {
    forSquares(box, [&](std::vector<Entry>& square) { square.push_back({item, region, sequence}); });
  }

  // The entries of the squares the box touches, each once, by region and then from the head
  // of the region's list.
  std::vector<Entry> near(const CellBox& box) {
    std::vector<Entry> found;
    forSquares(box, [&](std::vector<Entry>& square) {
      found.insert(found.end(), square.begin(), square.end());
    });
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
      return a.region != b.region ? a.region < b.region : a.sequence > b.sequence;
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Entry& a, const Entry& b) { return a.item == b.item; }),
                found.end());
    return found;
  }

  void clear() { m_squares.clear(); }
  bool empty() const { return m_squares.empty(); }

 private:
  int column(int x) const { return std::clamp((x - m_lowX) / m_side, 0, m_columns - 1); }
  int row(int y) const { return std::clamp((y - m_lowY) / m_side, 0, m_rows - 1); }

  template <typename Visit>
  void forSquares(const CellBox& box, Visit visit) {
    if (m_squares.empty()) return;
    const int c0 = column(std::max(box[0], m_lowX)), c1 = column(std::max(box[3], m_lowX));
    const int r0 = row(std::max(box[1], m_lowY)), r1 = row(std::max(box[4], m_lowY));
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        visit(m_squares[static_cast<std::size_t>(r) * static_cast<std::size_t>(m_columns) +
                        static_cast<std::size_t>(c)]);
  }

  int m_lowX = 0, m_lowY = 0, m_side = 1, m_columns = 0, m_rows = 0;
  std::vector<std::vector<Entry>> m_squares;
};

}  // namespace trlv
