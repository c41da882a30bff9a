// A bounding-box tree in plan over segments.
#include "core/geometry/segment_tree.h"

#include <algorithm>
#include <cmath>

namespace trlv {

namespace {

// Room for the round-off of the side tests, relative to the extent of the segments.
constexpr double kRelativeSlack = 1e-9;

bool boxesOverlap(const PlanBox& a, const PlanBox& b) {
  return !(a.minX > b.maxX || b.minX > a.maxX || a.minY > b.maxY || b.minY > a.maxY);
}

PlanBox boxOf(const Segment& s) {
  PlanBox box;
  box.add(s.a);
  box.add(s.b);
  return box;
}

// The ends of the one segment lie farther than the reach on one side of the other's line.
bool beyondOneSide(const Point3& a, const Point3& b, const Point3& from, double dx, double dy,
                   double side) {
  double sa = (a.x - from.x) * dy - (a.y - from.y) * dx;
  double sb = (b.x - from.x) * dy - (b.y - from.y) * dx;
  return (sa > side && sb > side) || (sa < -side && sb < -side);
}

}  // namespace

void PlanBox::add(const Point3& p) {
  if (empty) {
    minX = maxX = p.x;
    minY = maxY = p.y;
    empty = false;
    return;
  }
  minX = std::min(minX, p.x);
  maxX = std::max(maxX, p.x);
  minY = std::min(minY, p.y);
  maxY = std::max(maxY, p.y);
}

SegmentTree::SegmentTree(const std::vector<Segment>& segments, double reach)
    : m_segments(segments), m_reach(reach), m_tree(static_cast<int>(segments.size())) {
  const int n = static_cast<int>(segments.size());
  PlanBox all;
  for (const Segment& s : segments) {
    all.add(s.a);
    all.add(s.b);
  }
  double extent = std::max(all.maxX - all.minX, all.maxY - all.minY);
  if (std::isfinite(extent)) m_reach += kRelativeSlack * extent;
  m_boxes.resize(n);
  build(0, n);
  m_tree.placeAll();
}

// Splits at the median of the segments' midpoints across the wider side of their extent.
void SegmentTree::build(int lo, int hi) {
  if (lo >= hi) return;
  int mid = (lo + hi) / 2;
  PlanBox centres;
  for (int i = lo; i < hi; ++i) {
    const Segment& s = m_segments[m_tree.order[i]];
    centres.add({s.a.x + s.b.x, s.a.y + s.b.y, 0.0});
  }
  const bool acrossX = centres.maxX - centres.minX >= centres.maxY - centres.minY;
  auto centre = [this, acrossX](int id) {
    const Segment& s = m_segments[id];
    return acrossX ? s.a.x + s.b.x : s.a.y + s.b.y;
  };
  auto first = m_tree.order.begin();
  std::nth_element(first + lo, first + mid, first + hi,
                   [&](int a, int b) { return centre(a) < centre(b); });
  m_tree.count[mid] = hi - lo;
  build(lo, mid);
  build(mid + 1, hi);
  PlanBox box = boxOf(m_segments[m_tree.order[mid]]);
  for (int child : {(lo + mid) / 2, (mid + 1 + hi) / 2})
    if (child != mid && child >= lo && child < hi) {
      box.add({m_boxes[child].minX, m_boxes[child].minY, 0.0});
      box.add({m_boxes[child].maxX, m_boxes[child].maxY, 0.0});
    }
  m_boxes[mid] = box;
}

void SegmentTree::erase(int id) { m_tree.takeOut(m_tree.position[id], 0); }

void SegmentTree::replace(int id, const Point3& a, const Point3& b) {
  m_segments[id] = {a, b};
  widen(m_tree.position[id], a, b);
}

// Widens the boxes of every subtree holding the place, from the root down to it.
void SegmentTree::widen(int place, const Point3& a, const Point3& b) {
  m_tree.pathTo(place, 0, [&](int mid) {
    m_boxes[mid].add(a);
    m_boxes[mid].add(b);
  });
}

// The box meets the query's widened box, and its corners do not all lie farther than the
// reach on one side of the query's line.
bool SegmentTree::boxNear(int place, const Query& q) const {
  const PlanBox& box = m_boxes[place];
  if (!boxesOverlap(box, q.box)) return false;
  if (q.side == 0.0) return true;  // exact: a point, which the widened box decides
  const double xs[] = {box.minX, box.maxX}, ys[] = {box.minY, box.maxY};
  int left = 0, right = 0;
  for (double x : xs)
    for (double y : ys) {
      double s = (x - q.a.x) * q.dy - (y - q.a.y) * q.dx;
      left += s > q.side;
      right += s < -q.side;
    }
  return left < 4 && right < 4;
}

// The segment meets the query's widened box, and neither lies beyond the reach on one side
// of the other's line.
bool SegmentTree::segmentNear(int place, const Query& q) const {
  const Segment& s = m_segments[m_tree.order[place]];
  if (!boxesOverlap(boxOf(s), q.box)) return false;
  if (beyondOneSide(s.a, s.b, q.a, q.dx, q.dy, q.side)) return false;
  double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  return !beyondOneSide(q.a, q.b, s.a, dx, dy, m_reach * std::sqrt(dx * dx + dy * dy));
}

}  // namespace trlv
