// The straight skeleton of the eave polygon by its wavefront events, and the pitch faces
// traced on it.
#include "coverings/roofs/roof_skeleton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>

#include "core/geometry/polygon_crossings.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// The work runs on the polygon scaled to a unit extent, so that these act alike at any size.
// Perturbation of each vertex: far below any edge the roof keeps (drawingTolerance is about
// 1e-6 of a building's extent) and far above the round-off of the fastest vertex (about
// 1e-16 / kPerturbation of the extent).
constexpr double kPerturbation = 1e-8;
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
constexpr std::size_t kVerticesPerEave = 8;

struct Vec {
  double x = 0.0, y = 0.0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// An eave edge's wavefront line at height t: n . p = c + t, n its inward unit normal.
struct EdgeLine {
  Vec d;  // unit direction, from the edge's start to its end
  Vec n;
  double c = 0.0;
};

struct WaveVertex {
  Vec origin;  // where it started, at height t0
  double t0 = 0.0;
  Vec velocity;  // plan motion per unit of height
  int in = 0, out = 0;  // the edges arriving and leaving
  int prev = 0, next = 0;
  int node = 0;  // the skeleton node it started from
  bool active = true;
  // Its two edges lie on each other: they cancel at once up to the nearer neighbour, where the
  // vertex goes without moving in time.
  bool sliding = false;
};

enum class EventKind { Edge, Split };
struct Event {
  double t;
  EventKind kind;
  int vertex;
  int other;  // the next vertex (edge event) or the edge hit (split event)
  bool operator>(const Event& e) const { return t > e.t || (t == e.t && kind > e.kind); }
};

struct Node {
  Vec at;
  double t = 0.0;
};

// One linear equation a . (x, y, t) = value of a node.
struct Row {
  double a[3];
  double value;
};

class Wavefront {
 public:
  Wavefront(const std::vector<Vec>& points, const std::vector<Vec>& exact);
  bool run();
  // The face of edge e as a cycle of nodes from the edge's end round to its start.
  bool faceCycle(int e, std::vector<int>& cycle) const;
  const Node& node(int i) const { return m_nodes[i]; }
  // The equations n . p - t = c of the faces' unperturbed planes.
  std::vector<Row> planeRows(const std::vector<int>& faces) const;
  bool coplanarPair(const std::vector<int>& faces, const std::vector<int>& others, Vec& along) const;

 private:
  Vec position(const WaveVertex& v, double t) const { return v.origin + (t - v.t0) * v.velocity; }
  int addNode(Vec at, double t);
  int addVertex(Vec at, double t, int in, int out, int prev, int next, int node);
  void finish(int v, int node);
  void arc(int a, int b, int face);
  void afterNewVertex(int v, double t);
  void pushEdgeEvent(int v, double now);
  void pushSplitEvents(int v, double now);
  bool isReflex(const WaveVertex& v) const { return cross(m_lines[v.in].d, m_lines[v.out].d) < 0.0; }
  void edgeEvent(int v, int w, double t);
  int splitTarget(int v, int e, double t) const;
  void splitEvent(int v, int e, int u, double t);

  std::vector<EdgeLine> m_lines;
  std::vector<EdgeLine> m_exactLines;
  std::vector<WaveVertex> m_vertices;
  std::vector<Node> m_nodes;
  std::vector<std::vector<int>> m_edgeVertices;  // every vertex ever made whose out is the edge
  std::vector<std::vector<std::pair<int, int>>> m_arcs;  // per face
  std::priority_queue<Event, std::vector<Event>, std::greater<Event>> m_events;
};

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

Wavefront::Wavefront(const std::vector<Vec>& points, const std::vector<Vec>& exact) {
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
  if (isReflex(z)) pushSplitEvents(v, t);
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

// When the reflex vertex reaches the line of each edge ahead of it.
void Wavefront::pushSplitEvents(int v, double now) {
  const WaveVertex& a = m_vertices[v];
  const Vec at = position(a, now);
  for (int e = 0; e < static_cast<int>(m_lines.size()); ++e) {
    if (e == a.in || e == a.out) continue;
    const EdgeLine& l = m_lines[e];
    const double approach = 1.0 - dot(l.n, a.velocity);
    if (approach < kApproachFloor) continue;
    const double ahead = dot(l.n, at) - l.c - now;
    if (ahead < -kSplitReach) continue;
    m_events.push({now + std::max(ahead, 0.0) / approach, EventKind::Split, v, e});
  }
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
  // Each edge event ends a vertex and each split adds one, with at most one split per
  // reflex vertex: far more vertices than that means events that undo each other.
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
      if (u >= 0) splitEvent(ev.vertex, ev.other, u, ev.t);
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

// Least squares of the rows over the guess, as a correction kept small where the rows leave
// it free: the correction stays well conditioned.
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

// A deterministic offset in [-1, 1) per coordinate.
double jitter(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// Nodes that fell together (an event the perturbation split in two) and nodes on a straight
// run bound no corner of the face: they go, the eave edge at its end stays.
void tidyFace(std::vector<Point3>& face) {
  bool removed = true;
  while (removed && face.size() > 3) {
    removed = false;
    const std::size_t k = face.size();
    for (std::size_t i = 0; i + 2 < k; ++i) {
      const Point3& before = face[(i + k - 1) % k];
      const Point3& after = face[i + 1];
      if (planDistanceToSegment(face[i], before, after) <= drawingTolerance) {
        face.erase(face.begin() + static_cast<long>(i));
        removed = true;
        break;
      }
    }
  }
}

// Every node of the faces on the unperturbed planes. Where they leave a line of points (two
// of them one plane, as collinear eaves give), the node lies on the arc between those two
// coplanar faces from a determined neighbour: an arc square to their common eave line.
std::vector<Node> placeNodes(const Wavefront& wave, const std::vector<std::vector<int>>& cycles,
                             const std::vector<std::vector<int>>& nodeFaces) {
  const int n = static_cast<int>(cycles.size());
  std::vector<Node> placed(nodeFaces.size());
  std::vector<bool> determined(nodeFaces.size(), true);
  std::vector<std::vector<int>> neighbours(nodeFaces.size());
  for (int e = 0; e < n; ++e) {
    std::vector<int> ring = cycles[e];
    ring.push_back(e);
    for (std::size_t i = 0; i < ring.size(); ++i) {
      neighbours[ring[i]].push_back(ring[(i + 1) % ring.size()]);
      neighbours[ring[(i + 1) % ring.size()]].push_back(ring[i]);
    }
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    placed[i] = wave.node(static_cast<int>(i));
    bool known = static_cast<int>(i) < n;
    if (!known && nodeFaces[i].size() >= 3) placed[i] = leastSquares(wave.planeRows(nodeFaces[i]), placed[i], known);
    determined[i] = known;
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (determined[i] || nodeFaces[i].size() < 3) continue;
    for (int j : neighbours[i]) {
      Vec along;
      if (!determined[j] || !wave.coplanarPair(nodeFaces[i], nodeFaces[j], along)) continue;
      std::vector<Row> rows = wave.planeRows(nodeFaces[i]);
      rows.push_back({{along.x, along.y, 0.0}, dot(along, placed[j].at)});
      bool known = false;
      placed[i] = leastSquares(rows, placed[i], known);
      break;
    }
  }
  return placed;
}

}  // namespace

std::vector<std::vector<Point3>> hipRoofSkeleton(const std::vector<Point3>& eaves, double slope, unsigned variant) {
  const int n = static_cast<int>(eaves.size());
  if (n < 3) return {};
  double minX = eaves[0].x, maxX = minX, minY = eaves[0].y, maxY = minY;
  for (const Point3& p : eaves) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const double extent = std::max(maxX - minX, maxY - minY);
  if (!(extent > 0.0)) return {};
  std::vector<Vec> exact, perturbed;
  std::uint32_t state = 2166136261u + 16777619u * variant;
  for (const Point3& p : eaves) {
    const Vec at{(p.x - minX) / extent, (p.y - minY) / extent};
    exact.push_back(at);
    const double dx = jitter(state), dy = jitter(state);
    perturbed.push_back(at + kPerturbation * Vec{dx, dy});
  }
  Wavefront wave(perturbed, exact);
  if (!wave.run()) return {};
  std::vector<std::vector<int>> cycles(n);
  for (int e = 0; e < n; ++e)
    if (!wave.faceCycle(e, cycles[e])) return {};
  std::vector<std::vector<int>> nodeFaces;
  for (int e = 0; e < n; ++e)
    for (int node : cycles[e]) {
      if (node >= static_cast<int>(nodeFaces.size())) nodeFaces.resize(node + 1);
      nodeFaces[node].push_back(e);
    }
  const std::vector<Node> placed = placeNodes(wave, cycles, nodeFaces);
  const double z = eaves[0].z;
  const auto place = [&](int node) {
    if (node < n) return eaves[node];
    const Node& p = placed[node];
    return Point3{p.at.x * extent + minX, p.at.y * extent + minY, z + slope / 100.0 * p.t * extent};
  };
  std::vector<std::vector<Point3>> faces;
  for (int e = n - 1; e >= 0; --e) {
    std::vector<Point3> face;
    // The cycle runs from the edge's end: its points after the end, then start and end.
    // A node of fewer than three faces is no corner: the point where a ridge vertex stood
    // when its wavefront closed, on the ridge between two nodes.
    for (std::size_t i = 1; i < cycles[e].size(); ++i)
      if (nodeFaces[cycles[e][i]].size() >= 3) face.push_back(place(cycles[e][i]));
    face.push_back(eaves[e]);
    face.push_back(eaves[(e + 1) % n]);
    tidyFace(face);
    faces.push_back(std::move(face));
  }
  return faces;
}

}  // namespace trlv
