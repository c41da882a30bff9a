// The plan boxes of an entry's polygons in a grid of squares the size of a typical box.
#include "views/shadow_pair_index.h"

#include <algorithm>
#include <cmath>

namespace trlv {
namespace {

// The most squares a polygon's box may cover and be filed under them.
constexpr std::int64_t kFewSquares = 16;

}  // namespace

// The polygon must have at least one vertex, as the first one starts the box.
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
  for (ContourNode* p = polygons; p != nullptr; p = p->next) {
    const PolygonBox box = boxOf(p->head);
    m_records.push_back({p, box, 0, false, 0});
    sides += std::max(box.x1 - box.x0, box.y1 - box.y0);
  }
  // The side is the mean of the boxes' longer sides: 2, 4 and 6 give 4. With no polygons, or boxes
  // that are all single points, it stays 1, which keeps the division in square valid.
  if (!m_records.empty() && sides > 0.0) m_side = sides / static_cast<double>(m_records.size());
  // Filing waits until the side is known, since the squares depend on it.
  for (std::size_t place = 0; place < m_records.size(); ++place) file(static_cast<int>(place));
}

// Rounds down for negative values too: with a side of 4, -1 falls in square -1 and 9 in square 2,
// or in square 1 at level 1.
std::int64_t PolygonIndex::square(double v, int level) const {
  return static_cast<std::int64_t>(std::floor(v / std::ldexp(m_side, level)));
}

// Different squares may share a key. That only adds candidates to near or makes quietSince answer
// false, which costs time but loses no pair.
std::uint64_t PolygonIndex::key(int level, std::int64_t column, std::int64_t row) {
  return (static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15ULL ^
          static_cast<std::uint64_t>(row) * 0xC2B2AE3D27D4EB4FULL) +
         static_cast<std::uint64_t>(level);
}

template <typename Visit>
void PolygonIndex::forSquares(const PolygonBox& box, double reach, int level, Visit visit) const {
  for (std::int64_t c = square(box.x0 - reach, level); c <= square(box.x1 + reach, level); ++c)
    for (std::int64_t w = square(box.y0 - reach, level); w <= square(box.y1 + reach, level); ++w)
      visit(key(level, c, w));
}

void PolygonIndex::file(int place) {
  Record& r = m_records[place];
  r.level = 0;
  // With a side of 4, a box from 0 to 20 both ways covers 6 by 6 squares at level 0, too many, and
  // 3 by 3 at level 1, where it is filed.
  while ((square(r.box.x1, r.level) - square(r.box.x0, r.level) + 1) *
             (square(r.box.y1, r.level) - square(r.box.y0, r.level) + 1) >
         kFewSquares)
    ++r.level;
  // Never lowered, so searches reach the level of each filed polygon.
  m_levels = std::max(m_levels, r.level + 1);
  forSquares(r.box, 0.0, r.level,
             [&](std::uint64_t k) { m_squares[k].push_back(place); });
}

// Finds the squares from the recorded box and level, so it must run before either changes.
void PolygonIndex::unfile(int place) {
  const Record& r = m_records[place];
  forSquares(r.box, 0.0, r.level, [&](std::uint64_t k) {
    std::erase(m_squares[k], place);
  });
}

void PolygonIndex::markChanged(int place) {
  const Record& r = m_records[place];
  forSquares(r.box, 0.0, r.level, [&](std::uint64_t k) { m_changedAt[k] = m_changes; });
}

void PolygonIndex::drop(int place) {
  ++m_changes;
  markChanged(place);
  unfile(place);
  m_records[place].dropped = true;
}

// The change is marked around the old box and again around the new one, so that neighbours it left
// and neighbours it reached are both paired again. The new version makes remembered results for
// this polygon void.
void PolygonIndex::update(int place) {
  ++m_changes;
  markChanged(place);
  unfile(place);
  Record& r = m_records[place];
  r.box = boxOf(r.polygon->head);
  ++r.version;
  file(place);
  markChanged(place);
}

bool PolygonIndex::quietSince(const PolygonBox& box, double reach, std::uint64_t since) const {
  bool quiet = true;
  for (int level = 0; level < m_levels && quiet; ++level)
    forSquares(box, reach, level, [&](std::uint64_t k) {
      auto changed = m_changedAt.find(k);
      // A change counted at exactly since was already known to the caller; only later ones count.
      if (changed != m_changedAt.end() && changed->second > since) quiet = false;
    });
  return quiet;
}

std::vector<int> PolygonIndex::near(const PolygonBox& box, double reach) const {
  std::vector<int> found;
  for (int level = 0; level < m_levels; ++level)
    forSquares(box, reach, level, [&](std::uint64_t k) {
      auto square = m_squares.find(k);
      if (square == m_squares.end()) return;
      found.insert(found.end(), square->second.begin(), square->second.end());
    });
  // A polygon is found once for each square it shares with the search. Sorting by place brings the
  // repeats together and restores list order.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// The order matters: (1, 2) and (2, 1) have different keys, as a step may treat its two polygons
// differently.
std::uint64_t PolygonIndex::pairKey(int first, int second) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 32 |
         static_cast<std::uint32_t>(second);
}

bool PolygonIndex::knownUnchanged(int first, int second) const {
  auto found = m_unchanged.find(pairKey(first, second));
  return found != m_unchanged.end() &&
         found->second == std::make_pair(m_records[first].version, m_records[second].version);
}

void PolygonIndex::rememberUnchanged(int first, int second) {
  m_unchanged[pairKey(first, second)] = {m_records[first].version, m_records[second].version};
}

}  // namespace trlv
