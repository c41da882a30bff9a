// A bounding-box tree in plan over segments.
#include "core/geometry/segment_tree.h"

#include <algorithm>
#include <cmath>

namespace trlv {

namespace {

// Room for the round-off of the side tests, relative to the extent of the segments.
constexpr double kRelativeSlack = 1e-9;

void addSegment(PlanBox& box, const Segment& s) {
  box.add(s.a);
  box.add(s.b);
}

PlanBox boxOf(const Segment& s) {
  PlanBox box;
  addSegment(box, s);
  return box;
}

}  // namespace

SegmentTree::SegmentTree(const std::vector<Segment>& segments, double reach)
    : m_segments(segments), m_reach(reach), m_tree(static_cast<int>(segments.size())) {
  const int n = static_cast<int>(segments.size());
  PlanBox all;
  for (const Segment& s : segments) addSegment(all, s);
  double extent = std::max(all.maxX - all.minX, all.maxY - all.minY);
  if (std::isfinite(extent)) m_reach += kRelativeSlack * extent;
  m_boxes.resize(n);
  std::vector<double> sumX(n), sumY(n);
  for (int i = 0; i < n; ++i) {
    sumX[i] = segments[i].a.x + segments[i].b.x;
    sumY[i] = segments[i].a.y + segments[i].b.y;
  }
  build(0, n, sumX, sumY);
  m_tree.placeAll();
  m_segmentBoxes.resize(n);
  for (int place = 0; place < n; ++place) {
    m_segments[place] = segments[m_tree.order[place]];
    m_segmentBoxes[place] = boxOf(m_segments[place]);
  }
}

// Splits at the median of the segments' midpoints (twice them: sumX, sumY by id) across the
// wider side of their extent.
void SegmentTree::build(int lo, int hi, const std::vector<double>& sumX, const std::vector<double>& sumY) {
  if (lo >= hi) return;
  int mid = (lo + hi) / 2;
  m_tree.count[mid] = hi - lo;
  if (isLeaf(lo, hi)) {
    PlanBox box;
    for (int i = lo; i < hi; ++i) addSegment(box, m_segments[m_tree.order[i]]);
    m_boxes[mid] = box;
    return;
  }
  PlanBox centres;
  for (int i = lo; i < hi; ++i) {
    int id = m_tree.order[i];
    centres.add({sumX[id], sumY[id], 0.0});
  }
  const std::vector<double>& key =
      centres.maxX - centres.minX >= centres.maxY - centres.minY ? sumX : sumY;
  auto first = m_tree.order.begin();
  std::nth_element(first + lo, first + mid, first + hi,
                   [&key](int a, int b) { return key[a] < key[b]; });
  build(lo, mid, sumX, sumY);
  build(mid + 1, hi, sumX, sumY);
  PlanBox box = boxOf(m_segments[m_tree.order[mid]]);
  for (int child : {(lo + mid) / 2, (mid + 1 + hi) / 2})
    if (child != mid && child >= lo && child < hi) {
      box.add({m_boxes[child].minX, m_boxes[child].minY, 0.0});
      box.add({m_boxes[child].maxX, m_boxes[child].maxY, 0.0});
    }
  m_boxes[mid] = box;
}

void SegmentTree::erase(int id) { m_tree.takeOut(m_tree.position[id], kLeafSize); }

void SegmentTree::replace(int id, const Point3& a, const Point3& b) {
  const int place = m_tree.position[id];
  m_segments[place] = {a, b};
  m_segmentBoxes[place] = boxOf(m_segments[place]);
  widen(place, a, b);
}

// Widens the boxes of every subtree holding the place, from the root down to it or its leaf.
void SegmentTree::widen(int place, const Point3& a, const Point3& b) {
  m_tree.pathTo(place, kLeafSize, [&](int mid) {
    m_boxes[mid].add(a);
    m_boxes[mid].add(b);
  });
}

}  // namespace trlv
