// The polygons of one entry's list filed by their plan boxes, for the passes of the union
// steps: which later polygons of the list may touch a polygon, in list order, without walking
// the whole list for each. A polygon is known by its place in the list when the index was made.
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

  int place(const ContourNode* polygon) const { return record(polygon).place; }
  const PolygonBox& box(const ContourNode* polygon) const { return record(polygon).box; }
  bool dropped(const ContourNode* polygon) const { return record(polygon).dropped; }

  // The polygons not dropped whose boxes may come within reach of the box, each once.
  std::vector<ContourNode*> near(const PolygonBox& box, double reach) const;
  // The polygon's outline changed: its box is filed again.
  void update(ContourNode* polygon);
  void drop(ContourNode* polygon) { record(polygon).dropped = true; }

  // A step is a function of the two outlines: a pair it left unchanged stays so until one of
  // them changes.
  bool knownUnchanged(const ContourNode* first, const ContourNode* second) const;
  void rememberUnchanged(const ContourNode* first, const ContourNode* second);

 private:
  struct Record {
    int place;
    PolygonBox box;
    std::uint32_t version;
    bool dropped;
  };
  struct Filed {
    ContourNode* polygon;
    std::uint32_t version;
  };
  Record& record(const ContourNode* polygon) { return m_records.at(polygon); }
  const Record& record(const ContourNode* polygon) const { return m_records.at(polygon); }
  std::int64_t square(double v) const;
  static std::uint64_t key(std::int64_t column, std::int64_t row);
  void file(ContourNode* polygon);

  double m_side = 1.0;
  std::unordered_map<const ContourNode*, Record> m_records;
  std::unordered_map<std::uint64_t, std::vector<Filed>> m_squares;
  // (place, place) to the versions the pair had when a step left it unchanged.
  std::unordered_map<std::uint64_t, std::pair<std::uint32_t, std::uint32_t>> m_unchanged;
  static std::uint64_t pairKey(int first, int second);
};

}  // namespace trlv
