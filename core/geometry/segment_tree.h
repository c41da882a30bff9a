// A bounding-box tree in plan over segments (points are segments of no length), for the
// searches of the hole bridging and the ear clipping: which segments come near a segment.
// Segments can be taken out, or replaced by one whose box the tree then widens to hold.
//
// Each node holds the boxes of its four children side by side, so that a search decides a
// level with one read; the leaves hold a few segments each, contiguous. The boxes are kept
// in single precision relative to the middle of the segments' extent, each rounded outward:
// a node then fits in two cache lines, and a box can only be looser than the segments', never
// tighter, so no search misses a segment. The segments themselves are tested as they are.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

inline PlanBox boxOf(const Segment& s) {
  PlanBox box;
  box.add(s.a);
  box.add(s.b);
  return box;
}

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
  static constexpr int kWidth = 4;     // children of a node
  static constexpr int kLeafSize = 4;  // segments of a leaf at most

  // A box relative to the origin, in single precision, rounded outward.
  struct LooseBoxes {
    float minX[kWidth], minY[kWidth], maxX[kWidth], maxY[kWidth];
  };
  struct Node {
    LooseBoxes boxes;
    int live[kWidth];   // a leaf's segments still in, a node's children not empty; 0 when none
    int first[kWidth];  // the child node, or the first place of a leaf's segments
    int leaf[kWidth];   // the segments of a leaf child; 0 for a child node
    int parent;         // -1 for the root
    int slot;           // this node's child slot in its parent
  };
  // A segment's ends in plan.
  struct Ends {
    double ax, ay, bx, by;
  };
  struct Query;

  struct Range {
    int lo, hi;
  };
  // Twice a segment's midpoint, by which the tree is ordered.
  struct Centre {
    double x, y;
    int id;
  };
  int build(int lo, int hi, int parent, int slot, const std::vector<Segment>& segments,
            std::vector<Centre>& centres, PlanBox& box);
  void placeSegments(const std::vector<Segment>& segments, const std::vector<Centre>& centres);
  static void splitAtMedian(int lo, int hi, std::vector<Centre>& centres);
  static int nonEmptyChildren(const Node& node);
  static PlanBox boxOfPlaces(int lo, int hi, const std::vector<Segment>& segments,
                             const std::vector<Centre>& centres);
  void setBox(Node& node, int slot, const PlanBox& box);
  bool widenBox(Node& node, int slot, double x, double y);
  // The box relative to the origin.
  PlanBox relative(const PlanBox& box) const;
  bool ownBoxMeets(int place, const PlanBox& box) const;
  // Walks down the children whose boxes enter passes, and visits the id at each place still
  // in the tree that take passes, until the visitor returns true; true when it did.
  template <class Enter, class Take, class Visit>
  bool walk(Enter enter, Take take, Visit visit);
  static bool beyondOneSide(double ax, double ay, double bx, double by, double fromX,
                            double fromY, double dx, double dy, double side);
  static bool boxMeets(const LooseBoxes& boxes, int slot, const PlanBox& box);
  // The rest of the tests, for a child's or a segment's box that meets the query's; inline,
  // as every query runs them on most boxes it passes.
  static bool boxNear(const LooseBoxes& boxes, int slot, const Query& q);
  bool segmentNear(int place, const Query& q) const;

  double m_reach = 0.0;
  double m_originX = 0.0, m_originY = 0.0;
  std::vector<Node> m_nodes;     // the root first
  // A segment where a leaf reads it: a leaf's segments are contiguous.
  struct Place {
    Ends ends;
    int id;
    int leafNode;  // the node holding its leaf, and the slot there
    std::uint8_t leafSlot;
    bool inside;
  };
  std::vector<Place> m_places;
  std::vector<int> m_placeOf;  // by id
  std::vector<int> m_stack;
};

struct SegmentTree::Query {
  double ax, ay, bx, by;
  PlanBox box;            // a-b's box widened by the reach
  double dx, dy, side;    // the direction a->b and the reach times its length
  PlanBox looseBox;       // box relative to the origin
  double looseX, looseY;  // a relative to the origin
};

// The ends of the one segment lie farther than the reach on one side of the other's line.
inline bool SegmentTree::beyondOneSide(double ax, double ay, double bx, double by,
                                       double fromX, double fromY, double dx, double dy,
                                       double side) {
  double sa = (ax - fromX) * dy - (ay - fromY) * dx;
  double sb = (bx - fromX) * dy - (by - fromY) * dx;
  return (sa > side && sb > side) || (sa < -side && sb < -side);
}

inline bool SegmentTree::boxMeets(const LooseBoxes& b, int s, const PlanBox& box) {
  return !(b.minX[s] > box.maxX || box.minX > b.maxX[s] || b.minY[s] > box.maxY ||
           box.minY > b.maxY[s]);
}

// The box's corners do not all lie farther than the reach on one side of the query's line
// (the round-off of that test is within the reach's slack).
inline bool SegmentTree::boxNear(const LooseBoxes& b, int s, const Query& q) {
  if (q.side == 0.0) return true;  // exact: a point, which the widened box decides
  // The side of the box's centre, give or take what its corners add: the nearest corner's.
  double minX = b.minX[s], minY = b.minY[s];
  double halfX = 0.5 * (b.maxX[s] - minX), halfY = 0.5 * (b.maxY[s] - minY);
  double centre = (minX + halfX - q.looseX) * q.dy - (minY + halfY - q.looseY) * q.dx;
  return !(std::fabs(centre) - (halfX * std::fabs(q.dy) + halfY * std::fabs(q.dx)) > q.side);
}

// Neither the segment nor the query lies beyond the reach on one side of the other's line.
inline bool SegmentTree::segmentNear(int place, const Query& q) const {
  const Ends& s = m_places[place].ends;
  if (beyondOneSide(s.ax, s.ay, s.bx, s.by, q.ax, q.ay, q.dx, q.dy, q.side)) return false;
  double dx = s.bx - s.ax, dy = s.by - s.ay;
  return !beyondOneSide(q.ax, q.ay, q.bx, q.by, s.ax, s.ay, dx, dy,
                        m_reach * std::sqrt(dx * dx + dy * dy));
}

template <class Enter, class Take, class Visit>
bool SegmentTree::walk(Enter enter, Take take, Visit visit) {
  if (m_nodes.empty()) return false;
  m_stack.clear();
  m_stack.push_back(0);
  while (!m_stack.empty()) {
    const Node& node = m_nodes[m_stack.back()];
    m_stack.pop_back();
    for (int s = 0; s < kWidth; ++s) {
      if (node.live[s] == 0 || !enter(node.boxes, s)) continue;
      if (node.leaf[s] == 0) {
        m_stack.push_back(node.first[s]);
        continue;
      }
      for (int place = node.first[s], end = place + node.leaf[s]; place < end; ++place)
        if (m_places[place].inside && take(place) && visit(m_places[place].id)) return true;
    }
  }
  return false;
}

inline bool SegmentTree::ownBoxMeets(int place, const PlanBox& box) const {
  const Ends& s = m_places[place].ends;
  return !(std::min(s.ax, s.bx) > box.maxX || box.minX > std::max(s.ax, s.bx) ||
           std::min(s.ay, s.by) > box.maxY || box.minY > std::max(s.ay, s.by));
}

template <class Visit>
bool SegmentTree::anyNear(const Point3& a, const Point3& b, Visit visit) {
  Query q{a.x, a.y, b.x, b.y, {}, b.x - a.x, b.y - a.y, 0.0, {}, 0.0, 0.0};
  q.box.add(a);
  q.box.add(b);
  q.box.minX -= m_reach;
  q.box.minY -= m_reach;
  q.box.maxX += m_reach;
  q.box.maxY += m_reach;
  q.side = m_reach * std::sqrt(q.dx * q.dx + q.dy * q.dy);
  q.looseBox = relative(q.box);
  q.looseX = a.x - m_originX;
  q.looseY = a.y - m_originY;
  return walk(
      [&](const LooseBoxes& boxes, int s) {
        return boxMeets(boxes, s, q.looseBox) && boxNear(boxes, s, q);
      },
      [&](int place) { return ownBoxMeets(place, q.box) && segmentNear(place, q); }, visit);
}

template <class Visit>
void SegmentTree::eachInBox(const PlanBox& box, Visit visit) {
  const PlanBox loose = relative(box);
  walk([&](const LooseBoxes& boxes, int s) { return boxMeets(boxes, s, loose); },
       [&](int place) { return ownBoxMeets(place, box); },
       [&](int id) {
         visit(id);
         return false;
       });
}

}  // namespace trlv
