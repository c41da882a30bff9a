// The wavefront of the straight skeleton: the eave polygon's edges moving inward at unit
// speed, its vertices along the bisectors, and the events that change it, taken in the order
// of their height. It records the skeleton's nodes and, for every eave edge, the arcs that
// bound its face. Used by the hip roof's skeleton alone.
#pragma once

#include <functional>
#include <queue>
#include <tuple>
#include <utility>
#include <vector>

#include "coverings/roofs/roof_skeleton.h"

namespace trlv::skeleton {

struct Vec {
  double x = 0.0, y = 0.0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double s, Vec a) { return {s * a.x, s * a.y}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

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
  // A total order, so that events at one height come in the same order however they were
  // queued: edge events first, then by vertex and by the other vertex or edge.
  bool operator>(const Event& e) const {
    return std::tie(t, kind, vertex, other) > std::tie(e.t, e.kind, e.vertex, e.other);
  }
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

// Least squares of the rows over the guess, as a correction kept small where the rows leave
// it free: the correction stays well conditioned. determined is false where the rows leave
// a line of points.
Node leastSquares(const std::vector<Row>& rows, const Node& guess, bool& determined);

// The wavefront of the perturbed polygon (points, counter-clockwise, scaled to a unit extent)
// shrinking through its events; exact holds the same vertices unperturbed, for the planes.
// Both ways of queueing split events take the same events in the same order.
class Wavefront {
 public:
  Wavefront(const std::vector<Vec>& points, const std::vector<Vec>& exact, SplitSearch search = SplitSearch::Lazy);
  // Every event in height order; false when the wavefront does not close.
  bool run();
  // The face of edge e as a cycle of nodes from the edge's end round to its start.
  bool faceCycle(int e, std::vector<int>& cycle) const;
  const Node& node(int i) const { return m_nodes[i]; }
  // The equations n . p - t = c of the faces' unperturbed planes.
  std::vector<Row> planeRows(const std::vector<int>& faces) const;
  // Two faces of both lists whose unperturbed eave lines are one line, the same way round,
  // with the direction of that line; false when there is no such pair.
  bool coplanarPair(const std::vector<int>& faces, const std::vector<int>& others, Vec& along) const;

 private:
  Vec position(const WaveVertex& v, double t) const { return v.origin + (t - v.t0) * v.velocity; }
  int addNode(Vec at, double t);
  int addVertex(Vec at, double t, int in, int out, int prev, int next, int node);
  void finish(int v, int node);
  void arc(int a, int b, int face);
  void afterNewVertex(int v, double t);
  void pushEdgeEvent(int v, double now);
  void splitHeights(int v);
  void pushSplitEvents(int v);
  void queueNextSplit(int v, const Event* after);
  void refillSplits(int v, const Event* after);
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
  SplitSearch m_search;
  // Per vertex, the next split candidates of a lazy search not yet queued, the earliest last.
  std::vector<std::vector<Event>> m_pendingSplits;
  std::vector<double> m_splitHeights;  // per edge, of the vertex last searched
  std::vector<Event> m_scratch;  // the candidates of one refill
};

}  // namespace trlv::skeleton
