// A k-d tree in plan over a fixed set of points, from which points can be taken out, walked
// nearest first from any point: the nearest-pair search of the hole bridging.
#pragma once

#include <limits>
#include <queue>
#include <vector>

#include "core/geometry/implicit_tree.h"
#include "core/geometry/points.h"
#include "core/geometry/turned_box.h"

namespace trlv {

class PointTree {
 public:
  // The ids of the points are their positions in the list.
  explicit PointTree(std::vector<Point3> points);

  void erase(int id);
  bool contains(int id) const { return m_tree.inside[m_tree.position[id]] != 0; }
  // The least 3D distance from the point to a point still in the tree; infinity when none is.
  // nearest is a guess of the nearest point's id on entry (any id, or -1) and that point's id
  // on return: the guess of a neighbour's search lets most of the tree be left unvisited.
  double nearestDistance(const Point3& from, int& nearest) const;
  // Visits the points still in the tree in order of nondecreasing 3D distance from the point
  // (distance3d(from, point)), until the visitor returns false. Points at equal distances come
  // in no particular order.
  template <class Visit>
  void nearestFirst(const Point3& from, Visit visit) const;

 private:
  struct Range {
    double key;  // a lower bound of the distances inside, or a point's own distance
    int lo, hi;  // a subtree [lo, hi), or the point at lo when hi is -1
    bool operator>(const Range& other) const { return key > other.key; }
  };
  // Subtrees of this many points or fewer are leaves, whose points are looked at in turn.
  static constexpr int kLeafSize = 8;
  static bool isLeaf(int lo, int hi) { return hi - lo <= kLeafSize; }
  void build(int lo, int hi);
  void setBox(int lo, int hi, int node);
  // A lower bound of the distances inside the subtree; only the axis box's when that is
  // already no less than the bound (the turned box then need not be asked).
  double boxDistance(const Point3& from, int node,
                     double bound = std::numeric_limits<double>::infinity()) const;

  std::vector<Point3> m_points;
  ImplicitTree m_tree;
  std::vector<double> m_minX, m_minY, m_maxX, m_maxY;  // each subtree's box, by root's place
  std::vector<char> m_splitsX;  // each subtree split across x (else y), by root's place
  std::vector<TurnedBox> m_turned;  // each subtree's turned box, by root's place
};

template <class Visit>
void PointTree::nearestFirst(const Point3& from, Visit visit) const {
  std::priority_queue<Range, std::vector<Range>, std::greater<Range>> queue;
  auto push = [&](int lo, int hi) {
    if (lo < hi && m_tree.count[(lo + hi) / 2] > 0)
      queue.push({boxDistance(from, (lo + hi) / 2), lo, hi});
  };
  push(0, static_cast<int>(m_tree.order.size()));
  while (!queue.empty()) {
    Range r = queue.top();
    queue.pop();
    if (r.hi < 0) {
      if (!visit(m_tree.order[r.lo], r.key)) return;
      continue;
    }
    if (isLeaf(r.lo, r.hi)) {
      for (int i = r.lo; i < r.hi; ++i)
        if (m_tree.inside[i] != 0) queue.push({distance3d(from, m_points[m_tree.order[i]]), i, -1});
      continue;
    }
    int mid = (r.lo + r.hi) / 2;
    if (m_tree.inside[mid] != 0)
      queue.push({distance3d(from, m_points[m_tree.order[mid]]), mid, -1});
    push(r.lo, mid);
    push(mid + 1, r.hi);
  }
}

}  // namespace trlv
