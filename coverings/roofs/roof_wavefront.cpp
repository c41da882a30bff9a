// The wavefront's events and the arcs they leave.
#include "coverings/roofs/roof_wavefront.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trlv::skeleton {

namespace {

// How far beyond its ends an edge still takes a split: the round-off of a vertex position.
constexpr double kSplitReach = 1e-9;
// Wavefront vertices this close are one point: events the perturbation split apart.
constexpr double kCoincidence = 1e-7;
// A speed of approach below this never reaches the line: parallel motion.
constexpr double kApproachFloor = 1e-12;
// Two wavefront edges turned from each other by less than about 1.4e-6 radians off straight
// back (1 + cos of their normals' angle below this) lie on each other.
constexpr double kAntiparallel = 1e-12;
// Weight of the perturbed position where the planes meeting at a node leave it undetermined
// (two of them the same plane): small against the planes' own equations.
constexpr double kNodeRegularisation = 1e-9;
// The determinant of the normal equations of a node's planes below which they leave a line
// of points: far below that of any three planes of distinct eave lines at a node.
constexpr double kDetermined = 1e-10;
// Events taken from the queue, stale ones included, per pair of eave vertices: each vertex
// queues at most one event per edge, and far more than that means the wavefront does not close.
constexpr int kEventsPerPair = 16;
// Vertices made per eave vertex: each edge event ends a vertex and each split adds one, with
// at most one split per reflex vertex; far more means events that undo each other.
constexpr std::size_t kVerticesPerEave = 8;
// Split candidates a lazy search keeps per vertex from one pass over the edges: a vertex that
// outlives this many candidates that proved no split passes over the edges again.
constexpr std::size_t kSplitBatch = 8;
// The height of a split that never comes.
constexpr double kNever = std::numeric_limits<double>::infinity();

EdgeLine lineThrough(Vec a, Vec b) {
  EdgeLine l;
  const Vec d = b - a;
  const double length = std::hypot(d.x, d.y);
  l.d = (1.0 / length) * d;
  l.n = {-l.d.y, l.d.x};
  l.c = dot(l.n, a);
  return l;
}

// The motion of the meeting point of two wavefront lines: n1 . v = 1 and n2 . v = 1.
Vec bisectorVelocity(const EdgeLine& a, const EdgeLine& b) {
  return (1.0 / (1.0 + dot(a.n, b.n))) * (a.n + b.n);
}

}  // namespace

Wavefront::Wavefront(const std::vector<Vec>& points, const std::vector<Vec>& exact, SplitSearch search)
    : m_search(search) {
  const int n = static_cast<int>(points.size());
  m_arcs.resize(n);
  m_edgeVertices.resize(n);
  for (int i = 0; i < n; ++i) {
    m_lines.push_back(lineThrough(points[i], points[(i + 1) % n]));
    m_exactLines.push_back(lineThrough(exact[i], exact[(i + 1) % n]));
  }
  for (int i = 0; i < n; ++i) addVertex(points[i], 0.0, (i + n - 1) % n, i, (i + n - 1) % n, (i + 1) % n, addNode(points[i], 0.0));
  for (int i = 0; i < n; ++i) afterNewVertex(i, 0.0);
}

int Wavefront::addNode(Vec at, double t) {
  m_nodes.push_back({at, t});
  return static_cast<int>(m_nodes.size()) - 1;
}

int Wavefront::addVertex(Vec at, double t, int in, int out, int prev, int next, int node) {
  WaveVertex v;
  v.origin = at;
  v.t0 = t;
  v.in = in;
  v.out = out;
  v.prev = prev;
  v.next = next;
  v.node = node;
  v.sliding = 1.0 + dot(m_lines[in].n, m_lines[out].n) < kAntiparallel;
  if (!v.sliding) v.velocity = bisectorVelocity(m_lines[in], m_lines[out]);
  m_vertices.push_back(v);
  m_pendingSplits.emplace_back();
  const int id = static_cast<int>(m_vertices.size()) - 1;
  m_edgeVertices[out].push_back(id);
  return id;
}

void Wavefront::arc(int a, int b, int face) {
  if (a != b) m_arcs[face].push_back({a, b});
}

// The vertex's path from its start node to the node: an arc of the faces on both its sides.
void Wavefront::finish(int v, int node) {
  WaveVertex& w = m_vertices[v];
  w.active = false;
  std::vector<Event>().swap(m_pendingSplits[v]);
  arc(w.node, node, w.in);
  arc(w.node, node, w.out);
}

void Wavefront::afterNewVertex(int v, double t) {
  const WaveVertex& z = m_vertices[v];
  const int next = z.next;
  if (m_vertices[next].next == v) {
    // Two vertices left of a loop: its two edges lie on each other, a ridge between them.
    const int end = addNode(position(m_vertices[next], t), t);
    finish(next, end);
    const int start = z.node;
    finish(v, start);
    arc(start, end, m_vertices[v].in);
    arc(start, end, m_vertices[v].out);
    return;
  }
  if (z.sliding) {
    const Vec at = position(z, t);
    const Vec before = position(m_vertices[z.prev], t) - at, after = position(m_vertices[next], t) - at;
    if (dot(before, before) <= dot(after, after))
      m_events.push({t, EventKind::Edge, z.prev, v});
    else
      m_events.push({t, EventKind::Edge, v, next});
    return;
  }
  pushEdgeEvent(z.prev, t);
  pushEdgeEvent(v, t);
  if (!isReflex(z)) return;
  if (m_search == SplitSearch::Full)
    pushSplitEvents(v);
  else
    queueNextSplit(v, nullptr);
}

// When the edge from v to its next vertex shrinks to nothing.
void Wavefront::pushEdgeEvent(int v, double now) {
  const WaveVertex& a = m_vertices[v];
  const WaveVertex& b = m_vertices[a.next];
  const Vec d = m_lines[a.out].d;
  const double length = dot(d, position(b, now) - position(a, now));
  // Ends that stand together now are one point, whatever the perturbation makes of their
  // motion: two events at one point.
  if (length <= kCoincidence) {
    m_events.push({now, EventKind::Edge, v, a.next});
    return;
  }
  const double shrink = dot(d, b.velocity - a.velocity);
  if (shrink >= 0.0) return;
  m_events.push({now + length / -shrink, EventKind::Edge, v, a.next});
}

// The heights at which the reflex vertex, from where it started, reaches the line of each edge
// ahead of it; infinite for the edges it never reaches. Both searches read their candidates
// from here, so that they see the very same heights.
void Wavefront::splitHeights(int v) {
  const WaveVertex& a = m_vertices[v];
  m_splitHeights.resize(m_lines.size());
  for (std::size_t e = 0; e < m_lines.size(); ++e) {
    const EdgeLine& l = m_lines[e];
    const double approach = 1.0 - dot(l.n, a.velocity);
    const double ahead = dot(l.n, a.origin) - l.c - a.t0;
    const bool reached = approach >= kApproachFloor && ahead >= -kSplitReach;
    m_splitHeights[e] = reached ? a.t0 + std::max(ahead, 0.0) / approach : kNever;
  }
  m_splitHeights[a.in] = kNever;
  m_splitHeights[a.out] = kNever;
}

void Wavefront::pushSplitEvents(int v) {
  splitHeights(v);
  for (int e = 0; e < static_cast<int>(m_lines.size()); ++e)
    if (m_splitHeights[e] != kNever) m_events.push({m_splitHeights[e], EventKind::Split, v, e});
}

// Queues the vertex's earliest split candidate after the one given (none: its first).
void Wavefront::queueNextSplit(int v, const Event* after) {
  if (m_pendingSplits[v].empty()) refillSplits(v, after);
  std::vector<Event>& pending = m_pendingSplits[v];
  if (pending.empty()) return;
  m_events.push(pending.back());
  pending.pop_back();
}

// The vertex's earliest split candidates after the one given, in the queue's own order: a
// bounded heap of the earliest so far, whose latest a height has to reach to be looked at.
void Wavefront::refillSplits(int v, const Event* after) {
  const auto earlier = [](const Event& a, const Event& b) { return b > a; };
  splitHeights(v);
  m_scratch.clear();
  double latest = kNever;
  const int n = static_cast<int>(m_lines.size());
  for (int e = 0; e < n; ++e) {
    if (!(m_splitHeights[e] <= latest) || m_splitHeights[e] == kNever) continue;
    const Event split{m_splitHeights[e], EventKind::Split, v, e};
    if (after != nullptr && !(split > *after)) continue;
    if (m_scratch.size() == kSplitBatch) {
      if (!earlier(split, m_scratch.front())) continue;
      std::pop_heap(m_scratch.begin(), m_scratch.end(), earlier);
      m_scratch.back() = split;
    } else {
      m_scratch.push_back(split);
    }
    std::push_heap(m_scratch.begin(), m_scratch.end(), earlier);
    if (m_scratch.size() == kSplitBatch) latest = m_scratch.front().t;
  }
  std::sort(m_scratch.begin(), m_scratch.end(), std::greater<Event>());
  m_pendingSplits[v] = m_scratch;
}

void Wavefront::edgeEvent(int v, int w, double t) {
  const WaveVertex& a = m_vertices[v];
  const WaveVertex& b = m_vertices[w];
  // A sliding vertex goes to its neighbour; two others meet halfway.
  const Vec at = a.sliding == b.sliding ? 0.5 * (position(a, t) + position(b, t))
                 : a.sliding            ? position(b, t)
                                        : position(a, t);
  const int node = addNode(at, t);
  finish(v, node);
  finish(w, node);
  const int prev = m_vertices[v].prev, next = m_vertices[w].next;
  const int z = addVertex(at, t, m_vertices[v].in, m_vertices[w].out, prev, next, node);
  m_vertices[prev].next = z;
  m_vertices[next].prev = z;
  afterNewVertex(z, t);
}

// The active vertex u whose edge (u, next u) lies on edge e and holds the point v reaches at
// t, the one holding it farthest from its ends; -1 when none does.
int Wavefront::splitTarget(int v, int e, double t) const {
  const WaveVertex& a = m_vertices[v];
  const Vec hit = position(a, t);
  const Vec d = m_lines[e].d;
  int best = -1;
  double bestMargin = -kSplitReach;
  for (int u : m_edgeVertices[e]) {
    const WaveVertex& s = m_vertices[u];
    if (!s.active || u == v || s.next == v) continue;
    const Vec from = position(s, t);
    const double along = dot(d, hit - from);
    const double length = dot(d, position(m_vertices[s.next], t) - from);
    const double margin = std::min(along, length - along);
    if (margin >= bestMargin) {
      best = u;
      bestMargin = margin;
    }
  }
  return best;
}

void Wavefront::splitEvent(int v, int e, int u, double t) {
  const Vec at = position(m_vertices[v], t);
  const int node = addNode(at, t);
  finish(v, node);
  const WaveVertex a = m_vertices[v];
  const int u2 = m_vertices[u].next;
  const int z1 = addVertex(at, t, a.in, e, a.prev, u2, node);
  const int z2 = addVertex(at, t, e, a.out, u, a.next, node);
  m_vertices[a.prev].next = z1;
  m_vertices[u2].prev = z1;
  m_vertices[u].next = z2;
  m_vertices[a.next].prev = z2;
  afterNewVertex(z1, t);
  if (m_vertices[z2].active) afterNewVertex(z2, t);
}

bool Wavefront::run() {
  const long n = static_cast<long>(m_lines.size());
  const long limit = kEventsPerPair * n * n + 1024;
  const std::size_t vertexLimit = kVerticesPerEave * m_lines.size() + 64;
  for (long taken = 0; !m_events.empty(); ++taken) {
    if (taken > limit || m_vertices.size() > vertexLimit) return false;
    const Event ev = m_events.top();
    m_events.pop();
    const WaveVertex& v = m_vertices[ev.vertex];
    if (!v.active) continue;
    if (ev.kind == EventKind::Edge) {
      if (v.next != ev.other || !m_vertices[ev.other].active) continue;
      edgeEvent(ev.vertex, ev.other, ev.t);
    } else {
      const int u = splitTarget(ev.vertex, ev.other, ev.t);
      if (u >= 0)
        splitEvent(ev.vertex, ev.other, u, ev.t);
      else if (m_search == SplitSearch::Lazy)
        queueNextSplit(ev.vertex, &ev);
    }
  }
  for (const WaveVertex& v : m_vertices)
    if (v.active) return false;
  return true;
}

bool Wavefront::faceCycle(int e, std::vector<int>& cycle) const {
  const int n = static_cast<int>(m_lines.size());
  const int start = e, end = (e + 1) % n;
  std::vector<std::pair<int, int>> arcs = m_arcs[e];
  std::vector<bool> used(arcs.size(), false);
  cycle.clear();
  int previous = start, current = end;
  while (current != start) {
    cycle.push_back(current);
    if (cycle.size() > arcs.size() + 1) return false;
    // Keeping the face on the left: the first arc clockwise from the way back.
    const Vec here = m_nodes[current].at;
    const Vec back = m_nodes[previous].at - here;
    int chosen = -1;
    double chosenTurn = 0.0;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      if (used[i] || (arcs[i].first != current && arcs[i].second != current)) continue;
      const int other = arcs[i].first == current ? arcs[i].second : arcs[i].first;
      const Vec way = m_nodes[other].at - here;
      double turn = std::atan2(cross(way, back), dot(way, back));
      if (turn <= 0.0) turn += 2.0 * M_PI;
      if (chosen < 0 || turn < chosenTurn) {
        chosen = static_cast<int>(i);
        chosenTurn = turn;
      }
    }
    if (chosen < 0) return false;
    used[chosen] = true;
    previous = current;
    current = arcs[chosen].first == current ? arcs[chosen].second : arcs[chosen].first;
  }
  return true;
}

Node leastSquares(const std::vector<Row>& rows, const Node& guess, bool& determined) {
  double m[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  double r[3] = {0, 0, 0};
  for (const Row& row : rows) {
    const double off = row.value - (row.a[0] * guess.at.x + row.a[1] * guess.at.y + row.a[2] * guess.t);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) m[i][j] += row.a[i] * row.a[j];
      r[i] += row.a[i] * off;
    }
  }
  const auto det3 = [](const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  determined = det3(m) > kDetermined;
  for (int i = 0; i < 3; ++i) m[i][i] += kNodeRegularisation;
  const double det = det3(m);
  double correction[3];
  for (int k = 0; k < 3; ++k) {
    double mk[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) mk[i][j] = j == k ? r[i] : m[i][j];
    correction[k] = det3(mk) / det;
  }
  return {guess.at + Vec{correction[0], correction[1]}, guess.t + correction[2]};
}

std::vector<Row> Wavefront::planeRows(const std::vector<int>& faces) const {
  std::vector<Row> rows;
  for (int f : faces) {
    const EdgeLine& l = m_exactLines[f];
    rows.push_back({{l.n.x, l.n.y, -1.0}, l.c});
  }
  return rows;
}

// Two faces whose unperturbed eave lines are one line, the same way round, and the direction
// of that line: none when the faces hold no such pair.
bool Wavefront::coplanarPair(const std::vector<int>& faces, const std::vector<int>& others, Vec& along) const {
  for (int f : faces)
    for (int g : faces) {
      if (f >= g || std::find(others.begin(), others.end(), f) == others.end() ||
          std::find(others.begin(), others.end(), g) == others.end())
        continue;
      const EdgeLine& a = m_exactLines[f];
      const EdgeLine& b = m_exactLines[g];
      if (dot(a.n, b.n) > 1.0 - kAntiparallel && std::fabs(a.c - b.c) < kCoincidence) {
        along = a.d;
        return true;
      }
    }
  return false;
}

}  // namespace trlv::skeleton
