// The state of the ear clipping's scan.
#include "core/geometry/ear_scan.h"

#include "core/geometry/polygon_crossings.h"

namespace trlv {

namespace {

std::vector<Segment> edgesOf(PointNode* polygon) {
  std::vector<Segment> edges;
  for (PointNode* p = polygon; p != nullptr; p = p->next)
    edges.push_back({p->point, nextVertex(polygon, p)->point});
  return edges;
}

std::vector<PointNode*> nodesOf(PointNode* polygon) {
  std::vector<PointNode*> nodes;
  for (PointNode* p = polygon; p != nullptr; p = p->next) nodes.push_back(p);
  return nodes;
}

}  // namespace

EarScan::EarScan(PointNode* polygon)
    : m_nodes(nodesOf(polygon)),
      m_unsettled(static_cast<int>(m_nodes.size())),
      m_head(polygon),
      m_edges(edgesOf(polygon), meetingSearchReach()) {
  const int n = static_cast<int>(m_nodes.size());
  m_next.resize(n);
  m_prev.resize(n);
  for (int v = 0; v < n; ++v) {
    m_next[v] = (v + 1) % n;
    m_prev[v] = (v + n - 1) % n;
  }
  m_alive.assign(n, 1);
  m_blocker.assign(n, -1);
  m_blockedBy.resize(n);
}

EarScan::~EarScan() { freePoints(m_head); }

int EarScan::blockingEdge(int u, int t, int w) {
  const Point3 &pu = m_nodes[u]->point, &pw = m_nodes[w]->point;
  int found = -1;
  m_edges.anyNear(pu, pw, [&](int p) {
    int q = m_next[p];
    if (p == u || p == t || p == w || q == u || q == t || q == w) return false;
    if (!edgeMeetsDiagonal(m_nodes[p]->point, m_nodes[q]->point, pu, pw)) return false;
    found = p;
    return true;
  });
  return found;
}

void EarScan::settle(int v, int blocker) {
  m_unsettled.erase(v);
  m_blocker[v] = blocker;
  if (blocker >= 0) m_blockedBy[blocker].push_back(v);
}

void EarScan::unsettle(int v) {
  if (m_alive[v] != 0) m_unsettled.insert(v);
}

// The vertices still settled by the edge starting there; the list also holds vertices that
// were unsettled and settled again by another edge since, which are left as they are.
void EarScan::unsettleBlockedBy(int edge) {
  for (int v : m_blockedBy[edge])
    if (m_blocker[v] == edge) {
      m_blocker[v] = -1;
      unsettle(v);
    }
  m_blockedBy[edge].clear();
}

void EarScan::cutAfter(int u) {
  const int t = m_next[u], w = m_next[t];
  m_edges.erase(t);
  if (m_nodes[t] == m_head)
    m_head = m_head->next;
  else
    m_nodes[m_prev[t]]->next = m_nodes[t]->next;
  delete m_nodes[t];
  m_nodes[t] = nullptr;
  m_alive[t] = 0;
  m_unsettled.erase(t);
  m_next[u] = w;
  m_prev[w] = u;
  m_edges.replace(u, m_nodes[u]->point, m_nodes[w]->point);
  unsettleBlockedBy(u);
  unsettleBlockedBy(t);
  // The vertices that had t among their P, T, W or X.
  for (int v : {w, u, m_prev[u], m_prev[m_prev[u]]}) unsettle(v);
}

PointNode* EarScan::release() {
  PointNode* rest = m_head;
  m_head = nullptr;
  return rest;
}

}  // namespace trlv
