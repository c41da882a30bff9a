// The segments of one list filed by the plan position of their start, so that the duplicate
// of a new segment (mergeDuplicateSegment) is found among the few that start near its ends
// instead of along the whole list. The starts of filed segments must not move while filed.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "views/view_segments.h"

namespace trlv {

class SegmentEnds {
 public:
  // Ends equal within the tolerance on both plan coordinates make a duplicate.
  explicit SegmentEnds(double tolerance) : m_tolerance(tolerance), m_square(2.0 * tolerance) {}

  // The segment was put at the head of the list.
  void insert(ViewSegment* segment);
  // The duplicate mergeDuplicateSegment would find walking the list from its head; null when
  // there is none. reversed tells the direction of the match.
  ViewSegment* firstDuplicate(const ViewSegment& added, bool useBounds, bool& reversed);
  void clear() { m_starts.clear(); }

 private:
  struct Filed {
    ViewSegment* segment;
    std::uint64_t sequence;
  };
  std::int64_t square(double v) const;
  std::uint64_t key(std::int64_t column, std::int64_t row) const;
  void lookAround(const Point3& p, const ViewSegment& added, bool useBounds, Filed& best,
                  bool& reversed);

  double m_tolerance;
  double m_square;
  std::uint64_t m_inserted = 0;
  std::unordered_map<std::uint64_t, std::vector<Filed>> m_starts;
};

}  // namespace trlv
