// Segment insertion into the terrain mesh: walk from one end along the segment through the
// triangles it crosses, take them out, and fill the two sides again with the triangles of
// the constrained Delaunay rule (each new triangle's circle holds no vertex of its side).
#include "utilities/fullonly/terrain/terrain_mesh.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "utilities/fullonly/terrain/exact_predicates.h"

namespace trlv {

namespace {
inline int after(int i) { return (i + 1) % 3; }
inline int before(int i) { return (i + 2) % 3; }
inline int cornerOf(const TerrainMesh::Triangle& t, int v) {
  for (int i = 0; i < 3; ++i)
    if (t.v[i] == v) return i;
  return -1;
}
}  // namespace

// What the fan of triangles around a vertex says about a segment leaving it.
struct TerrainMesh::Step {
  enum Kind { None, AlongEdge, Crossing } kind = None;
  int vertex = -1;    // AlongEdge: the vertex the edge reaches
  int triangle = -1;  // AlongEdge: a triangle of that edge; Crossing: the triangle whose far
                      // edge the segment crosses
};

// The triangles a piece of segment crosses and the vertices on each side, in order from its
// start.
struct TerrainMesh::Cavity {
  int from = -1, to = -1;
  std::vector<int> triangles;
  std::vector<int> left, right;
};

TerrainMesh::TerrainMesh(const std::vector<Point3>& vertices, const std::vector<TriangleIndices>& triangles)
    : m_vertices(vertices), m_vertexTriangle(vertices.size(), -1) {
  m_triangles.reserve(triangles.size());
  struct HalfEdge {
    std::uint64_t key;
    int slot;  // 3 * triangle + corner
  };
  std::vector<HalfEdge> halves;
  halves.reserve(3 * triangles.size());
  for (const TriangleIndices& t : triangles) {
    const int index = static_cast<int>(m_triangles.size());
    m_triangles.push_back({{t.v[0], t.v[1], t.v[2]}, {-1, -1, -1}, {false, false, false}});
    for (int i = 0; i < 3; ++i) {
      m_vertexTriangle[static_cast<std::size_t>(t.v[i])] = index;
      const auto lo = static_cast<std::uint64_t>(std::min(t.v[after(i)], t.v[before(i)]));
      const auto hi = static_cast<std::uint64_t>(std::max(t.v[after(i)], t.v[before(i)]));
      halves.push_back({lo << 32 | hi, 3 * index + i});
    }
  }
  std::sort(halves.begin(), halves.end(), [](const HalfEdge& a, const HalfEdge& b) { return a.key < b.key; });
  for (std::size_t i = 0; i + 1 < halves.size(); ++i) {
    if (halves[i].key != halves[i + 1].key) continue;
    const int s = halves[i].slot, r = halves[i + 1].slot;
    m_triangles[static_cast<std::size_t>(s / 3)].next[s % 3] = r / 3;
    m_triangles[static_cast<std::size_t>(r / 3)].next[r % 3] = s / 3;
    ++i;
  }
}

int TerrainMesh::edgeIndex(int t, int from, int to) const {
  const Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
  for (int i = 0; i < 3; ++i)
    if ((tri.v[after(i)] == from && tri.v[before(i)] == to) || (tri.v[after(i)] == to && tri.v[before(i)] == from))
      return i;
  return -1;
}

TerrainMesh::Step TerrainMesh::firstStep(int a, int b) const {
  const Point3 &pa = m_vertices[a], &pb = m_vertices[b];
  auto towardB = [&](int v) {
    const Point3& p = m_vertices[v];
    return orient2d(pa, pb, p) == 0 && (p.x - pa.x) * (pb.x - pa.x) + (p.y - pa.y) * (pb.y - pa.y) > 0.0;
  };
  auto look = [&](int t, Step& step) {
    const Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
    const int i = cornerOf(tri, a);
    const int p = tri.v[after(i)], q = tri.v[before(i)];
    for (int v : {p, q}) {
      if (v == b || towardB(v)) {
        step = {Step::AlongEdge, v, t};
        return true;
      }
    }
    if (orient2d(pa, m_vertices[p], pb) > 0 && orient2d(pa, m_vertices[q], pb) < 0) {
      step = {Step::Crossing, -1, t};
      return true;
    }
    return false;
  };
  Step step;
  const int start = m_vertexTriangle[static_cast<std::size_t>(a)];
  if (start < 0) return step;
  // Counter-clockwise around a, then clockwise from the start when the hull stops the turn.
  int t = start;
  do {
    if (look(t, step)) return step;
    const Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
    t = tri.next[after(cornerOf(tri, a))];
  } while (t >= 0 && t != start);
  if (t == start) return step;
  t = m_triangles[static_cast<std::size_t>(start)].next[before(cornerOf(m_triangles[static_cast<std::size_t>(start)], a))];
  while (t >= 0 && t != start) {
    if (look(t, step)) return step;
    const Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
    t = tri.next[before(cornerOf(tri, a))];
  }
  return step;
}

bool TerrainMesh::walk(int a, int b, const Step& step, Cavity& cavity) const {
  const Point3 &pa = m_vertices[a], &pb = m_vertices[b];
  int t = step.triangle;
  const Triangle& first = m_triangles[static_cast<std::size_t>(t)];
  const int corner = cornerOf(first, a);
  int right = first.v[after(corner)], left = first.v[before(corner)];
  cavity = {a, -1, {t}, {left}, {right}};
  for (;;) {
    const int i = edgeIndex(t, right, left);
    const Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
    if (tri.fixed[i] || tri.next[i] < 0) return false;
    t = tri.next[i];
    cavity.triangles.push_back(t);
    const Triangle& across = m_triangles[static_cast<std::size_t>(t)];
    const int v = across.v[0] != left && across.v[0] != right ? across.v[0]
                  : across.v[1] != left && across.v[1] != right ? across.v[1] : across.v[2];
    const int side = orient2d(pa, pb, m_vertices[v]);
    if (v == b || side == 0) {
      cavity.to = v;
      return true;
    }
    if (side > 0) {
      cavity.left.push_back(v);
      left = v;
    } else {
      cavity.right.push_back(v);
      right = v;
    }
  }
}

namespace {

// Fills the polygon u -> w -> chain (counter-clockwise) with triangles whose circles hold no
// vertex of the chain. False when no chain vertex sees u-w (not a polygon the walk makes).
bool fillSide(const std::vector<Point3>& points, int u, int w, const int* chain, int count,
              std::vector<TerrainMesh::Triangle>& made) {
  if (count == 0) return true;
  int best = -1;
  for (int j = 0; j < count; ++j) {
    if (orient2d(points[u], points[w], points[chain[j]]) <= 0) continue;
    if (best < 0 || incircle(points[u], points[w], points[chain[best]], points[chain[j]]) > 0) best = j;
  }
  if (best < 0) return false;
  const int c = chain[best];
  made.push_back({{u, w, c}, {-1, -1, -1}, {false, false, false}});
  return fillSide(points, c, w, chain, best, made) &&
         fillSide(points, u, c, chain + best + 1, count - best - 1, made);
}

}  // namespace

bool TerrainMesh::retriangulate(const Cavity& cavity, std::vector<Triangle>& made) const {
  std::vector<int> leftChain(cavity.left.rbegin(), cavity.left.rend());
  made.clear();
  return fillSide(m_vertices, cavity.from, cavity.to, leftChain.data(), static_cast<int>(leftChain.size()), made) &&
         fillSide(m_vertices, cavity.to, cavity.from, cavity.right.data(), static_cast<int>(cavity.right.size()), made) &&
         made.size() == cavity.triangles.size();
}

namespace {
std::uint64_t directedKey(int from, int to) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32 | static_cast<std::uint32_t>(to);
}
}  // namespace

// The cavity's edges are looked up by their directed ends, so that a long segment's cavity is
// rebuilt in time proportional to its size.
void TerrainMesh::commit(const Cavity& cavity, std::vector<Triangle>& made) {
  struct Outside {
    int triangle;
    bool fixed;
  };
  const std::unordered_set<int> removed(cavity.triangles.begin(), cavity.triangles.end());
  std::unordered_map<std::uint64_t, Outside> border;
  for (int t : cavity.triangles) {
    const Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
    for (int i = 0; i < 3; ++i)
      if (tri.next[i] < 0 || removed.count(tri.next[i]) == 0)
        border[directedKey(tri.v[after(i)], tri.v[before(i)])] = {tri.next[i], tri.fixed[i]};
  }
  std::unordered_map<std::uint64_t, int> madeEdges;  // directed edge -> slot of its new triangle
  for (std::size_t k = 0; k < made.size(); ++k)
    for (int i = 0; i < 3; ++i) madeEdges[directedKey(made[k].v[after(i)], made[k].v[before(i)])] = cavity.triangles[k];
  for (std::size_t k = 0; k < made.size(); ++k) {
    Triangle& tri = made[k];
    const int slot = cavity.triangles[k];
    for (int i = 0; i < 3; ++i) {
      const int from = tri.v[after(i)], to = tri.v[before(i)];
      if (auto out = border.find(directedKey(from, to)); out != border.end()) {
        tri.next[i] = out->second.triangle;
        tri.fixed[i] = out->second.fixed;
        if (out->second.triangle >= 0)
          m_triangles[static_cast<std::size_t>(out->second.triangle)].next[edgeIndex(out->second.triangle, from, to)] = slot;
        continue;
      }
      const auto inside = madeEdges.find(directedKey(to, from));
      tri.next[i] = inside != madeEdges.end() ? inside->second : -1;
      tri.fixed[i] = (from == cavity.from && to == cavity.to) || (from == cavity.to && to == cavity.from);
    }
  }
  for (std::size_t k = 0; k < made.size(); ++k) {
    m_triangles[static_cast<std::size_t>(cavity.triangles[k])] = made[k];
    for (int v : made[k].v) m_vertexTriangle[static_cast<std::size_t>(v)] = cavity.triangles[k];
  }
}

void TerrainMesh::fixEdge(int t, int a, int b) {
  const int i = edgeIndex(t, a, b);
  Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
  tri.fixed[i] = true;
  if (tri.next[i] >= 0) {
    Triangle& across = m_triangles[static_cast<std::size_t>(tri.next[i])];
    across.fixed[edgeIndex(tri.next[i], a, b)] = true;
  }
}

bool TerrainMesh::insertSegment(int a, int b) {
  std::vector<Triangle> made;
  while (a != b) {
    const Step step = firstStep(a, b);
    if (step.kind == Step::None) return false;
    if (step.kind == Step::AlongEdge) {
      fixEdge(step.triangle, a, step.vertex);
      a = step.vertex;
      continue;
    }
    Cavity cavity;
    if (!walk(a, b, step, cavity) || !retriangulate(cavity, made)) return false;
    commit(cavity, made);
    a = cavity.to;
  }
  return true;
}

}  // namespace trlv
