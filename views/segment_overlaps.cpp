// The overlap pass over the final segments: collinear stretches covered twice keep one.
#include "views/segment_overlaps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/geometry/points.h"
#include "geapi.h"
#include "views/hidden_line_index.h"
#include "views/plan_grid.h"
#include "views/view_segments.h"
#include "views/view_state.h"

namespace trlv {
namespace {

constexpr double kFlat = 1.1920928955078125e-07;

bool isSection(const ViewSegment& s) { return s.colour == kSectionColour; }

AcGeLine2d planLine(const ViewSegment& s) {
  return AcGeLine2d(AcGePoint2d(s.start.x, s.start.y), AcGePoint2d(s.end.x, s.end.y));
}

// The plan distance of p from the line through a and b (a and b apart).
double offLine(const Point3& a, const Point3& b, const Point3& p) {
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / distance2d(a, b);
}

// c beyond a, away from b, by more than the tolerance along one axis.
bool beyond(double a, double b, double c, double tolerance) {
  return (b > a && c < a - tolerance) || (b < a && c > a + tolerance);
}

// The plan distance of p's foot from s's start along s.
double along(const ViewSegment& s, const Point3& p) {
  return ((p.x - s.start.x) * (s.end.x - s.start.x) + (p.y - s.start.y) * (s.end.y - s.start.y)) /
         distance2d(s.start, s.end);
}

// The point of s at the plan distance from its start.
Point3 pointAlong(const ViewSegment& s, double distance) {
  const double f = distance / distance2d(s.start, s.end);
  return {s.start.x + f * (s.end.x - s.start.x), s.start.y + f * (s.end.y - s.start.y),
          s.start.z + f * (s.end.z - s.start.z)};
}

// The point of s in plan at p, with s's depth there.
Point3 onSegmentAt(const ViewSegment& s, const Point3& p) {
  return {p.x, p.y, depthAtPlanPoint(s, p.x, p.y)};
}

// The final list as slots, in list order; a removed segment leaves an empty slot and a far
// piece goes to the end. The later segments whose bounds may overlap a segment's are found
// through a plan grid; segments only shrink in the pass, so the bounds they were filed with
// still hold them, and removed ones are freed only at the end so that no two filed share an
// address.
class OverlapPass {
 public:
  explicit OverlapPass(CSezione& view) : m_view(view) {
    for (ViewSegment* s = view.finalSegments; s != nullptr; s = s->next) m_slots.push_back(s);
    view.finalSegments = nullptr;
    spanViewGrid(m_near, view, m_slots.size());
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) file(slot);
  }
  OverlapPass(const OverlapPass&) = delete;
  OverlapPass& operator=(const OverlapPass&) = delete;
  ~OverlapPass() {
    for (ViewSegment* s : m_removed) delete s;
  }

  void run() {
    const std::size_t count = m_slots.size();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
      m_view.showProgress(80 + static_cast<int>(std::min(i, count) * 20 / std::max<std::size_t>(count, 1)));
      if (m_slots[i] == nullptr) continue;
      for (std::size_t j : laterNear(i)) {
        if (m_slots[i] == nullptr) break;
        if (m_slots[j] != nullptr && overlapXY(m_slots[i]->bounds, m_slots[j]->bounds)) compare(i, j);
      }
    }
    relink();
  }

 private:
  void file(std::size_t slot) { m_near.insert(m_slots[slot], m_slots[slot]->bounds, 0, slot); }

  // The slots after g filed where g's bounds reach, in list order.
  std::vector<std::size_t> laterNear(std::size_t g) {
    std::vector<std::size_t> later;
    for (const auto& filed : m_near.near(m_slots[g]->bounds))
      if (filed.sequence > g) later.push_back(static_cast<std::size_t>(filed.sequence));
    std::sort(later.begin(), later.end());
    return later;
  }

  void compare(std::size_t g, std::size_t h) {
    const ViewSegment& a = *m_slots[g];
    const ViewSegment& b = *m_slots[h];
    const double tolerance = m_view.minLength;
    const int first = collinearPosition(a.start, a.end, b.start, true, tolerance);
    const int second = first == 0 ? 0 : collinearPosition(a.start, a.end, b.end, true, tolerance);
    if (second == 0 || (first == second && first != kWithinSegment)) return;
    if (first == kWithinSegment && second == kWithinSegment) {
      resolveContained(g, h);
    } else if (first != kWithinSegment && second != kWithinSegment) {
      resolveContained(h, g);
    } else {
      const bool startInside = first == kWithinSegment;
      resolvePartial(g, h, startInside, startInside ? second : first);
    }
  }

  // The inner segment lies within the outer one in plan.
  void resolveContained(std::size_t outer, std::size_t inner) {
    ViewSegment& o = *m_slots[outer];
    const ViewSegment& in = *m_slots[inner];
    const double outerDepth = depthAtPlanPoint(o, in.start.x, in.start.y) + depthAtPlanPoint(o, in.end.x, in.end.y);
    if ((outerDepth <= in.start.z + in.end.z || isSection(o)) && !isSection(in)) {
      remove(inner);
      return;
    }
    bool covered = false;
    ViewSegment* far = splitAtOverlap(o, in, covered, m_view.minLength);
    if (covered) {
      if (!isSection(o)) remove(outer);
      return;
    }
    setSegmentBounds(o, m_view.cellSize);
    if (far == nullptr) return;
    setSegmentBounds(*far, m_view.cellSize);
    m_slots.push_back(far);
    file(m_slots.size() - 1);
  }

  // h runs from inside g out beyond g's end (or start): the farther one gives up the common
  // stretch, a section edge counting as nearer than any other segment.
  void resolvePartial(std::size_t g, std::size_t h, bool hStartInside, int outside) {
    ViewSegment& a = *m_slots[g];
    ViewSegment& b = *m_slots[h];
    Point3& inner = hStartInside ? b.start : b.end;
    Point3& gEnd = outside == kBeyondSegmentEnd ? a.end : a.start;
    const double midX = (inner.x + gEnd.x) / 2.0, midY = (inner.y + gEnd.y) / 2.0;
    const bool gFarther = isSection(a) != isSection(b) ? isSection(b)
                                                        : depthAtPlanPoint(a, midX, midY) > depthAtPlanPoint(b, midX, midY);
    if (gFarther) {
      gEnd = onSegmentAt(a, inner);
    } else {
      inner = onSegmentAt(b, gEnd);
    }
    const std::size_t cut = gFarther ? g : h;
    ViewSegment& s = *m_slots[cut];
    if (distance2d(s.start, s.end) < m_view.minLength) {
      remove(cut);
    } else {
      setSegmentBounds(s, m_view.cellSize);
    }
  }

  void remove(std::size_t slot) {
    m_removed.push_back(m_slots[slot]);
    m_slots[slot] = nullptr;
  }

  void relink() {
    for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it) {
      if (*it == nullptr) continue;
      (*it)->next = m_view.finalSegments;
      m_view.finalSegments = *it;
    }
  }

  CSezione& m_view;
  std::vector<ViewSegment*> m_slots;
  std::vector<ViewSegment*> m_removed;
  PlanGrid<ViewSegment> m_near;
};

}  // namespace

bool collinearSegments2d(const ViewSegment& a, const ViewSegment& b, double tolerance) {
  if (distance2d(a.start, a.end) <= 0.0 || distance2d(b.start, b.end) <= 0.0) return false;
  AcGeTol tol;
  tol.setEqualPoint(tolerance);
  tol.setEqualVector(tolerance);
  return planLine(a).isParallelTo(planLine(b), tol) && offLine(a.start, a.end, b.start) <= tolerance &&
         offLine(a.start, a.end, b.end) <= tolerance;
}

int collinearPosition(const Point3& a, const Point3& b, const Point3& c, bool detail, double tolerance) {
  if (std::fabs((a.x - c.x) * b.y + (c.x - b.x) * a.y + (b.x - a.x) * c.y) > kFlat) return 0;
  if (!detail) return kOnSegmentLine;
  if (beyond(a.x, b.x, c.x, tolerance) || beyond(a.y, b.y, c.y, tolerance)) return kBeyondSegmentStart;
  if (beyond(b.x, a.x, c.x, tolerance) || beyond(b.y, a.y, c.y, tolerance)) return kBeyondSegmentEnd;
  return kWithinSegment;
}

double depthAtPlanPoint(const ViewSegment& s, double x, double y) {
  const double length = distance2d(s.start, s.end);
  if (length <= 0.0) return s.start.z;
  return s.start.z + distance2d(s.start, {x, y, 0.0}) / length * (s.end.z - s.start.z);
}

ViewSegment* splitAtOverlap(ViewSegment& s, const ViewSegment& o, bool& covered, double tolerance) {
  covered = false;
  const double length = distance2d(s.start, s.end);
  if (length <= 0.0) return nullptr;
  const double t0 = along(s, o.start), t1 = along(s, o.end);
  const double low = std::max(0.0, std::min(t0, t1)), high = std::min(length, std::max(t0, t1));
  if (high <= low) return nullptr;
  const bool fromStart = low <= tolerance, toEnd = high >= length - tolerance;
  if (fromStart && toEnd) {
    covered = true;
    return nullptr;
  }
  if (fromStart) {
    s.start = pointAlong(s, high);
    return nullptr;
  }
  const Point3 cut = pointAlong(s, low);
  ViewSegment* far = nullptr;
  if (!toEnd) {
    far = new ViewSegment(s);
    far->next = nullptr;
    far->start = pointAlong(s, high);
  }
  s.end = cut;
  return far;
}

void removeSegmentOverlaps(CSezione& view) { OverlapPass(view).run(); }

}  // namespace trlv
