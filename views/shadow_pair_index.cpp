// The plan boxes of an entry's polygons in a grid of squares the size of a typical box.
#include "views/shadow_pair_index.h"

#include <algorithm>
#include <cmath>

namespace trlv {

PolygonBox boxOf(const PointNode* polygon) {
  PolygonBox box{polygon->point.x, polygon->point.y, polygon->point.x, polygon->point.y};
  for (const PointNode* v = polygon->next; v != nullptr; v = v->next) {
    box.x0 = std::min(box.x0, v->point.x);
    box.y0 = std::min(box.y0, v->point.y);
    box.x1 = std::max(box.x1, v->point.x);
    box.y1 = std::max(box.y1, v->point.y);
  }
  return box;
}

PolygonIndex::PolygonIndex(ContourNode* polygons) {
  double sides = 0.0;
  int place = 0;
  for (ContourNode* p = polygons; p != nullptr; p = p->next) {
    const PolygonBox box = boxOf(p->head);
    m_records[p] = {place++, box, 0, false};
    sides += std::max(box.x1 - box.x0, box.y1 - box.y0);
  }
  if (place > 0 && sides > 0.0) m_side = sides / place;
  for (ContourNode* p = polygons; p != nullptr; p = p->next) file(p);
}

std::int64_t PolygonIndex::square(double v) const {
  return static_cast<std::int64_t>(std::floor(v / m_side));
}

std::uint64_t PolygonIndex::key(std::int64_t column, std::int64_t row) {
  return static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(row);
}

void PolygonIndex::file(ContourNode* polygon) {
  const Record& r = record(polygon);
  for (std::int64_t c = square(r.box.x0); c <= square(r.box.x1); ++c)
    for (std::int64_t w = square(r.box.y0); w <= square(r.box.y1); ++w)
      m_squares[key(c, w)].push_back({polygon, r.version});
}

void PolygonIndex::update(ContourNode* polygon) {
  Record& r = record(polygon);
  r.box = boxOf(polygon->head);
  ++r.version;
  file(polygon);
}

std::vector<ContourNode*> PolygonIndex::near(const PolygonBox& box, double reach) const {
  std::vector<ContourNode*> found;
  for (std::int64_t c = square(box.x0 - reach); c <= square(box.x1 + reach); ++c)
    for (std::int64_t w = square(box.y0 - reach); w <= square(box.y1 + reach); ++w) {
      auto square = m_squares.find(key(c, w));
      if (square == m_squares.end()) continue;
      for (const Filed& f : square->second) {
        const Record& r = record(f.polygon);
        if (!r.dropped && r.version == f.version) found.push_back(f.polygon);
      }
    }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::uint64_t PolygonIndex::pairKey(int first, int second) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 32 |
         static_cast<std::uint32_t>(second);
}

bool PolygonIndex::knownUnchanged(const ContourNode* first, const ContourNode* second) const {
  const Record& a = record(first);
  const Record& b = record(second);
  auto found = m_unchanged.find(pairKey(a.place, b.place));
  return found != m_unchanged.end() && found->second == std::make_pair(a.version, b.version);
}

void PolygonIndex::rememberUnchanged(const ContourNode* first, const ContourNode* second) {
  const Record& a = record(first);
  const Record& b = record(second);
  m_unchanged[pairKey(a.place, b.place)] = {a.version, b.version};
}

}  // namespace trlv
