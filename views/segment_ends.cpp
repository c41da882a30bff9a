// The duplicate search of a segment list through the starts of its segments.
#include "views/segment_ends.h"

#include <cmath>

namespace trlv {

std::int64_t SegmentEnds::square(double v) const {
  return static_cast<std::int64_t>(std::floor(v / m_square));
}

std::uint64_t SegmentEnds::key(std::int64_t column, std::int64_t row) const {
  return static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(row);
}

void SegmentEnds::insert(ViewSegment* segment) {
  m_starts[key(square(segment->start.x), square(segment->start.y))].push_back(
      {segment, ++m_inserted});
}

// The squares within the tolerance of p: a start that matches p lies in one of them.
void SegmentEnds::lookAround(const Point3& p, const ViewSegment& added, bool useBounds,
                             Filed& best, bool& reversed) {
  for (std::int64_t c = square(p.x - m_tolerance); c <= square(p.x + m_tolerance); ++c)
    for (std::int64_t r = square(p.y - m_tolerance); r <= square(p.y + m_tolerance); ++r) {
      auto found = m_starts.find(key(c, r));
      if (found == m_starts.end()) continue;
      for (const Filed& f : found->second) {
        if (f.sequence <= best.sequence) continue;
        int match = duplicateMatch(*f.segment, added, m_tolerance, useBounds);
        if (match == 0) continue;
        best = f;
        reversed = match < 0;
      }
    }
}

ViewSegment* SegmentEnds::firstDuplicate(const ViewSegment& added, bool useBounds,
                                         bool& reversed) {
  Filed best{nullptr, 0};
  reversed = false;
  lookAround(added.start, added, useBounds, best, reversed);
  lookAround(added.end, added, useBounds, best, reversed);
  return best.segment;
}

}  // namespace trlv
