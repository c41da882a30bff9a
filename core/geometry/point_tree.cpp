// A k-d tree in plan over a fixed set of points, from which points can be taken out.
#include "core/geometry/point_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trlv {

PointTree::PointTree(std::vector<Point3> points)
    : m_points(std::move(points)), m_tree(static_cast<int>(m_points.size())) {
  const int n = static_cast<int>(m_points.size());
  m_minX.resize(n);
  m_minY.resize(n);
  m_maxX.resize(n);
  m_maxY.resize(n);
  m_splitsX.assign(n, 0);
  m_turned.resize(n);
  build(0, n);
  m_tree.placeAll();
}

// Each subtree is split across the wider side of its box, so that boxes hug the points even
// where they lie along a curve.
void PointTree::build(int lo, int hi) {
  if (lo >= hi) return;
  int mid = (lo + hi) / 2;
  m_tree.count[mid] = hi - lo;
  setBox(lo, hi, mid);
  m_turned[mid] = TurnedBox::around(m_points, m_tree.order.data() + lo, hi - lo);
  if (isLeaf(lo, hi)) return;
  auto byX = [this](int a, int b) { return m_points[a].x < m_points[b].x; };
  auto byY = [this](int a, int b) { return m_points[a].y < m_points[b].y; };
  auto first = m_tree.order.begin();
  m_splitsX[mid] = m_maxX[mid] - m_minX[mid] >= m_maxY[mid] - m_minY[mid] ? 1 : 0;
  if (m_splitsX[mid] != 0)
    std::nth_element(first + lo, first + mid, first + hi, byX);
  else
    std::nth_element(first + lo, first + mid, first + hi, byY);
  build(lo, mid);
  build(mid + 1, hi);
}

void PointTree::setBox(int lo, int hi, int node) {
  const Point3& first = m_points[m_tree.order[lo]];
  m_minX[node] = m_maxX[node] = first.x;
  m_minY[node] = m_maxY[node] = first.y;
  for (int i = lo + 1; i < hi; ++i) {
    const Point3& p = m_points[m_tree.order[i]];
    m_minX[node] = std::min(m_minX[node], p.x);
    m_maxX[node] = std::max(m_maxX[node], p.x);
    m_minY[node] = std::min(m_minY[node], p.y);
    m_maxY[node] = std::max(m_maxY[node], p.y);
  }
}

void PointTree::erase(int id) { m_tree.takeOut(m_tree.position[id], kLeafSize); }

// Depth first, the side of each split nearer to the point first, leaving the subtrees whose
// boxes lie no nearer than the best distance found, starting from the guess's. The least
// distance is the same bits whichever point supplied it first. The stack holds at most two entries a level.
double PointTree::nearestDistance(const Point3& from, int& nearest) const {
  struct Range {
    int lo, hi;
  };
  double best = std::numeric_limits<double>::infinity();
  if (nearest >= 0 && nearest < static_cast<int>(m_points.size()) && contains(nearest))
    best = distance3d(from, m_points[nearest]);
  else
    nearest = -1;
  auto consider = [&](int place) {
    double d = distance3d(from, m_points[m_tree.order[place]]);
    if (d < best) {
      best = d;
      nearest = m_tree.order[place];
    }
  };
  Range stack[2 * 64];  // a subtree of 2^64 points is beyond any list
  int top = 0;
  stack[top++] = {0, static_cast<int>(m_tree.order.size())};
  while (top > 0) {
    Range r = stack[--top];
    if (r.lo >= r.hi) continue;
    int mid = (r.lo + r.hi) / 2;
    if (m_tree.count[mid] == 0 || !(boxDistance(from, mid, best) < best)) continue;
    if (isLeaf(r.lo, r.hi)) {
      for (int i = r.lo; i < r.hi; ++i)
        if (m_tree.inside[i] != 0) consider(i);
      continue;
    }
    const Point3& p = m_points[m_tree.order[mid]];
    if (m_tree.inside[mid] != 0) consider(mid);
    bool lowFirst = m_splitsX[mid] != 0 ? from.x < p.x : from.y < p.y;
    Range low{r.lo, mid}, high{mid + 1, r.hi};
    stack[top++] = lowFirst ? high : low;  // the nearer side goes on top
    stack[top++] = lowFirst ? low : high;
  }
  return best;
}

// The plan distance to the subtree's box, computed as distance3d computes its parts, so that
// it never exceeds the distance of a point inside, round-off included; or the turned box's,
// when that is farther.
double PointTree::boxDistance(const Point3& from, int node, double bound) const {
  double dx = std::max({0.0, m_minX[node] - from.x, from.x - m_maxX[node]});
  double dy = std::max({0.0, m_minY[node] - from.y, from.y - m_maxY[node]});
  double box = std::sqrt(dx * dx + dy * dy);
  if (!(box < bound)) return box;
  return std::max(box, m_turned[node].distanceBelow(from));
}

}  // namespace trlv
