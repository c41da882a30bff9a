// A bounding-box tree in plan over segments (points are segments of no length), for the
// searches of the hole bridging and the ear clipping: which segments come near a segment.
// Segments can be taken out, or replaced by one whose box the tree then widens to hold.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/implicit_tree.h"
#include "core/geometry/point3.h"

namespace trlv {

// The plan box of a set of points.
struct PlanBox {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  bool empty = true;
  void add(const Point3& p) {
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
  bool meets(const PlanBox& o) const {
    return !(minX > o.maxX || o.minX > maxX || minY > o.maxY || o.minY > maxY);
  }
};

struct Segment {
  Point3 a, b;
};

class SegmentTree {
 public:
  // The ids of the segments are their positions in the list. A query visits every segment
  // within reach of its own segment in plan (and some farther ones).
  SegmentTree(const std::vector<Segment>& segments, double reach);

  void erase(int id);
  // The segment under the id becomes a-b.
  void replace(int id, const Point3& a, const Point3& b);
  // Visits the ids of the segments still in the tree near a-b, each once, in no particular
  // order, until the visitor returns true; true when it did.
  template <class Visit>
  bool anyNear(const Point3& a, const Point3& b, Visit visit);
  // Visits the ids of the segments still in the tree whose own plan box meets the box
  // (touching counts), each once, in no particular order; the reach plays no part.
  template <class Visit>
  void eachInBox(const PlanBox& box, Visit visit);

 private:
  struct Query;
  // Subtrees of this many segments or fewer are leaves, whose segments are looked at in turn:
  // a query then passes far fewer boxes.
  static constexpr int kLeafSize = 8;
  static bool isLeaf(int lo, int hi) { return hi - lo <= kLeafSize; }
  // Walks down the subtrees whose root place passes enter, and visits the id at each place
  // still in the tree that passes take, until the visitor returns true; true when it did.
  template <class Enter, class Take, class Visit>
  bool walk(Enter enter, Take take, Visit visit);
  void build(int lo, int hi, const std::vector<double>& sumX, const std::vector<double>& sumY);
  void widen(int place, const Point3& a, const Point3& b);
  static bool beyondOneSide(const Point3& a, const Point3& b, const Point3& from, double dx,
                            double dy, double side);
  // The rest of the tests, for a subtree's or a segment's box that meets the query's; inline,
  // as every query runs them on most boxes it passes.
  bool boxNear(int place, const Query& q) const;
  bool segmentNear(int place, const Query& q) const;

  // By id while the tree is built, then by place: a query reads them in the order it walks.
  std::vector<Segment> m_segments;
  double m_reach = 0.0;
  ImplicitTree m_tree;
  std::vector<PlanBox> m_boxes;         // each subtree's box, by its root's place
  std::vector<PlanBox> m_segmentBoxes;  // each segment's own box, by its place
  std::vector<std::pair<int, int>> m_stack;
};

struct SegmentTree::Query {
  Point3 a, b;
  PlanBox box;  // a-b's box widened by the reach
  double dx, dy, side;  // the direction a->b and the reach times its length
};

// The ends of the one segment lie farther than the reach on one side of the other's line.
inline bool SegmentTree::beyondOneSide(const Point3& a, const Point3& b, const Point3& from,
                                       double dx, double dy, double side) {
  double sa = (a.x - from.x) * dy - (a.y - from.y) * dx;
  double sb = (b.x - from.x) * dy - (b.y - from.y) * dx;
  return (sa > side && sb > side) || (sa < -side && sb < -side);
}

// The box's corners do not all lie farther than the reach on one side of the query's line
// (the round-off of that test is within the reach's slack).
inline bool SegmentTree::boxNear(int place, const Query& q) const {
  const PlanBox& box = m_boxes[place];
  if (q.side == 0.0) return true;  // exact: a point, which the widened box decides
  // The side of the box's centre, give or take what its corners add: the nearest corner's.
  double halfX = 0.5 * (box.maxX - box.minX), halfY = 0.5 * (box.maxY - box.minY);
  double centre = (box.minX + halfX - q.a.x) * q.dy - (box.minY + halfY - q.a.y) * q.dx;
  return !(std::fabs(centre) - (halfX * std::fabs(q.dy) + halfY * std::fabs(q.dx)) > q.side);
}

// Neither the segment nor the query lies beyond the reach on one side of the other's line.
inline bool SegmentTree::segmentNear(int place, const Query& q) const {
  const Segment& s = m_segments[place];
  if (beyondOneSide(s.a, s.b, q.a, q.dx, q.dy, q.side)) return false;
  double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  return !beyondOneSide(q.a, q.b, s.a, dx, dy, m_reach * std::sqrt(dx * dx + dy * dy));
}

template <class Enter, class Take, class Visit>
bool SegmentTree::walk(Enter enter, Take take, Visit visit) {
  m_stack.clear();
  m_stack.emplace_back(0, static_cast<int>(m_tree.order.size()));
  while (!m_stack.empty()) {
    auto [lo, hi] = m_stack.back();
    m_stack.pop_back();
    if (lo >= hi) continue;
    int mid = (lo + hi) / 2;
    if (m_tree.count[mid] == 0 || !enter(mid)) continue;
    auto taken = [&](int place) { return m_tree.inside[place] != 0 && take(place); };
    if (isLeaf(lo, hi)) {
      for (int i = lo; i < hi; ++i)
        if (taken(i) && visit(m_tree.order[i])) return true;
      continue;
    }
    if (taken(mid) && visit(m_tree.order[mid])) return true;
    m_stack.emplace_back(lo, mid);
    m_stack.emplace_back(mid + 1, hi);
  }
  return false;
}

template <class Visit>
bool SegmentTree::anyNear(const Point3& a, const Point3& b, Visit visit) {
  Query q{a, b, {}, b.x - a.x, b.y - a.y, 0.0};
  q.box.add(a);
  q.box.add(b);
  q.box.minX -= m_reach;
  q.box.minY -= m_reach;
  q.box.maxX += m_reach;
  q.box.maxY += m_reach;
  q.side = m_reach * std::sqrt(q.dx * q.dx + q.dy * q.dy);
  // The box tests come first here, where they are inlined: most subtrees fail them.
  return walk([&](int mid) { return m_boxes[mid].meets(q.box) && boxNear(mid, q); },
              [&](int place) { return m_segmentBoxes[place].meets(q.box) && segmentNear(place, q); },
              visit);
}

template <class Visit>
void SegmentTree::eachInBox(const PlanBox& box, Visit visit) {
  walk([&](int mid) { return m_boxes[mid].meets(box); },
       [&](int place) { return m_segmentBoxes[place].meets(box); },
       [&](int id) {
         visit(id);
         return false;
       });
}

}  // namespace trlv
