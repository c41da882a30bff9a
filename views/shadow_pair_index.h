// The polygons of one entry's list filed by their plan boxes, for the passes of the union
// steps: which later polygons of the list may touch a polygon, in list order, without walking
// the whole list for each. A polygon is known by its place in the list when the index was made
// (dropped polygons keep their places until the list is swept).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/geometry/contour_list.h"

namespace trlv {

struct PolygonBox {
  double x0, y0, x1, y1;
};

PolygonBox boxOf(const PointNode* polygon);

class PolygonIndex {
 public:
  explicit PolygonIndex(ContourNode* polygons);

  ContourNode* polygon(int place) const { return m_records[place].polygon; }
  const PolygonBox& box(int place) const { return m_records[place].box; }
  bool dropped(int place) const { return m_records[place].dropped; }

  // The places of the polygons not dropped whose boxes may come within reach of the box, each
  // once, in list order.
  std::vector<int> near(const PolygonBox& box, double reach) const;
  // The polygon's outline changed: its box is filed again.
  void update(int place);
  void drop(int place);

  // Counts the changes (updates and drops); whether none since the count came within reach of
  // the box, old boxes and new. A polygon with no change near it since it was last paired has
  // nothing to pair with that a step could change.
  std::uint64_t changes() const { return m_changes; }
  bool quietSince(const PolygonBox& box, double reach, std::uint64_t since) const;

  // A step is a function of the two outlines: a pair it left unchanged stays so until one of
  // them changes.
  bool knownUnchanged(int first, int second) const;
  void rememberUnchanged(int first, int second);

 private:
  struct Record {
    ContourNode* polygon;
    PolygonBox box;
    std::uint32_t version;
    bool dropped;
    int level;  // the squares it is filed under: those of the side times 2 to this power
  };
  std::int64_t square(double v, int level) const;
  static std::uint64_t key(int level, std::int64_t column, std::int64_t row);
  // Visits the squares of the level that the box, widened by the reach, touches.
  template <typename Visit>
  void forSquares(const PolygonBox& box, double reach, int level, Visit visit) const;
  void file(int place);
  void unfile(int place);
  void markChanged(int place);
  static std::uint64_t pairKey(int first, int second);

  double m_side = 1.0;
  std::vector<Record> m_records;
  // Squares of a side doubling from level to level: a polygon is filed at the first level at
  // which its box covers only a few squares, so that one grown large by taking in many others
  // costs no more to file, and a search looks at a few squares of each level.
  std::unordered_map<std::uint64_t, std::vector<int>> m_squares;
  int m_levels = 1;
  std::uint64_t m_changes = 0;
  // The count of the latest change within each square, keyed as the squares are.
  std::unordered_map<std::uint64_t, std::uint64_t> m_changedAt;
  // (place, place) to the versions the pair had when a step left it unchanged.
  std::unordered_map<std::uint64_t, std::pair<std::uint32_t, std::uint32_t>> m_unchanged;
};

}  // namespace trlv
