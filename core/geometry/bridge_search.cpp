// The bridge search of the hole bridging.
#include "core/geometry/bridge_search.h"

#include <limits>

#include "core/geometry/polygon_crossings.h"

namespace trlv {

namespace {

std::vector<Point3> pointsOf(const HoleSet& holes) {
  std::vector<Point3> points;
  for (const PointNode* p : holes.vertex) points.push_back(p->point);
  return points;
}

}  // namespace

BridgeSearch::BridgeSearch(ContourEdges& edges, const HoleSet& holes)
    : m_holes(holes), m_tree(pointsOf(holes)), m_edges(edges) {}

// segmentCrossesContours(a, b, contours) is false, asked of the edges near a-b only.
bool BridgeSearch::reaches(const PointNode* a, const PointNode* b) {
  return !m_edges.tree().anyNear(a->point, b->point, [&](int e) {
    auto [p, q] = m_edges.ends[e];
    if (p == a || p == b || q == a || q == b) return false;
    return segmentMeetsEdge(a->point, b->point, p->point, q->point);
  });
}

void BridgeSearch::addRingNodes(ContourNode* first, int count) {
  ContourNode* n = first;
  int nearest = -1;  // the previous node's, near the next one's along the ring
  for (int i = 0; i < count; ++i, n = n->next) {
    std::vector<ContourNode*>& nodes = m_ringNodes[n->head];
    nodes.push_back(n);
    if (nodes.size() > 1) continue;
    double bound = m_tree.nearestDistance(n->head->point, nearest);
    if (bound != std::numeric_limits<double>::infinity()) m_heap.push({bound, n->head, false, {}});
  }
}

void BridgeSearch::merged(int hole) {
  for (int v = m_holes.first[hole]; v < m_holes.first[hole + 1]; ++v) m_tree.erase(v);
}

bool BridgeSearch::current(const Entry& e) const {
  if (!e.exact) return false;
  for (int v : e.targets)
    if (!m_tree.contains(v)) return false;
  return true;
}

bool BridgeSearch::refresh(Entry& e) {
  e.exact = true;
  e.targets.clear();
  e.key = std::numeric_limits<double>::infinity();
  m_tree.nearestFirst(e.from->point, [&](int v, double d) {
    if (d > e.key) return false;
    if (reaches(e.from, m_holes.vertex[v])) {
      e.key = d;
      e.targets.push_back(v);
    }
    return true;
  });
  return !e.targets.empty();
}

// Entries come off the heap by key; one made exact may go back behind others. The first
// exact entry not behind any other holds the nearest distance; every entry at that distance
// joins it.
std::vector<BridgeCandidate> BridgeSearch::nearest() {
  std::vector<Entry> nearest;
  while (!m_heap.empty() && (nearest.empty() || m_heap.top().key <= nearest.front().key)) {
    Entry e = m_heap.top();
    m_heap.pop();
    if (!current(e) && !refresh(e)) continue;
    bool atNearest = nearest.empty() ? m_heap.empty() || e.key <= m_heap.top().key
                                     : e.key == nearest.front().key;  // exact: equal bits tie
    if (atNearest)
      nearest.push_back(std::move(e));
    else
      m_heap.push(std::move(e));
  }
  std::vector<BridgeCandidate> pairs;
  for (Entry& e : nearest) {
    for (ContourNode* r : m_ringNodes[e.from])
      for (int v : e.targets) pairs.push_back({r, v, e.key});
    m_heap.push(std::move(e));
  }
  return pairs;
}

}  // namespace trlv
