// Section edge merging.
#include "views/section_edges.h"

#include <algorithm>
#include <cmath>

#include "views/segment_overlaps.h"
#include "views/view_segments.h"
#include "views/view_state.h"

namespace trlv {
namespace {

bool isSection(const ViewSegment& s) { return s.colour == kSectionColour; }

// The parameter of p's foot along a -> b.
double along(const Point3& a, const Point3& b, const Point3& p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  // The divisor is the squared plan length, so a and b must differ in plan; absorb makes sure of
  // that before stretchOn gets here.
  return ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
}

Point3 at(const Point3& a, const Point3& b, double t) {
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

double planLength(const ViewSegment& s) { return std::hypot(s.end.x - s.start.x, s.end.y - s.start.y); }

// The stretch of b along a, as parameters of a, low first.
void stretchOn(const ViewSegment& a, const ViewSegment& b, double& low, double& high) {
  const double t0 = along(a.start, a.end, b.start);
  const double t1 = along(a.start, a.end, b.end);
  low = std::min(t0, t1);
  high = std::max(t0, t1);
}

// a grows over b when they overlap or touch within the tolerance.
bool absorb(ViewSegment& a, const ViewSegment& b, double tolerance) {
  // This test goes first because it also rejects edges of no plan length, which the divisions
  // below could not take.
  if (!collinearSegments2d(a, b, tolerance)) return false;
  double low = 0.0, high = 0.0;
  stretchOn(a, b, low, high);
  // Parameters are fractions of a's plan length, so the tolerance is scaled to match: with length
  // 10 and tolerance 0.1 the slack is 0.01, and a stretch starting at 1.005 still joins.
  const double slack = tolerance / planLength(a);
  if (high < -slack || low > 1.0 + slack) return false;
  // Both ends are worked out before either is stored, since low and high refer to the old a. New
  // depths continue a's slope; b's are dropped.
  const Point3 start = low < 0.0 ? at(a.start, a.end, low) : a.start;
  const Point3 end = high > 1.0 ? at(a.start, a.end, high) : a.end;
  a.start = start;
  a.end = end;
  return true;
}

bool mergeOnce(CSezione& view, bool sameGroup) {
  for (ViewSegment* a = view.finalSegments; a != nullptr; a = a->next) {
    if (!isSection(*a)) continue;
    // b is sought only after a, so the list head is never the one deleted.
    for (ViewSegment* prev = a; prev->next != nullptr; prev = prev->next) {
      ViewSegment* b = prev->next;
      if (!isSection(*b) || (sameGroup && b->group != a->group) || !absorb(*a, *b, view.minLength)) continue;
      setSegmentBounds(*a, view.cellSize);
      prev->next = b->next;
      delete b;
      return true;
    }
  }
  return false;
}

}  // namespace

void mergeTouchingSectionEdges(CSezione& view, bool sameGroup) {
  // A grown edge may now reach one refused earlier, so each merge restarts the search; the loop
  // ends because every merge removes a segment.
  while (mergeOnce(view, sameGroup)) {
  }
}

}  // namespace trlv
