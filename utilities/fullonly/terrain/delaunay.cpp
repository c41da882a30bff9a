// Divide-and-conquer Delaunay triangulation on a quad-edge structure: each half is
// triangulated, then the two are stitched from their lower common tangent upwards, deleting
// the edges whose circle the rising cross edge invalidates.
#include "utilities/fullonly/terrain/delaunay.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <vector>

#include "utilities/fullonly/terrain/exact_predicates.h"

namespace trlv {
namespace {

// Quad-edge records of four directed edges each: record q holds the primal edge 4q, its
// reverse 4q + 2 and the two dual edges 4q + 1 and 4q + 3; rot turns an edge a quarter within
// its record. Origins are kept for the primal edges; a deleted record's origin is -1.
class QuadEdges {
 public:
  QuadEdges(const Point3* points, std::size_t expectedEdges) : m_points(points) {
    m_next.reserve(4 * expectedEdges);
    m_origin.reserve(4 * expectedEdges);
  }

  static int rot(int e) { return (e & ~3) | ((e + 1) & 3); }
  static int sym(int e) { return e ^ 2; }
  static int rotInv(int e) { return (e & ~3) | ((e + 3) & 3); }
  int onext(int e) const { return m_next[e]; }
  int oprev(int e) const { return rot(onext(rot(e))); }
  int lnext(int e) const { return rot(onext(rotInv(e))); }
  int rprev(int e) const { return onext(sym(e)); }
  int org(int e) const { return m_origin[e]; }
  int dest(int e) const { return m_origin[sym(e)]; }
  bool deleted(int e) const { return m_origin[e & ~3] < 0; }
  int edgeSlots() const { return static_cast<int>(m_next.size()); }
  const Point3& at(int vertex) const { return m_points[vertex]; }

  int makeEdge(int from, int to) {
    const int e = static_cast<int>(m_next.size());
    m_next.insert(m_next.end(), {e, e + 3, e + 2, e + 1});
    m_origin.insert(m_origin.end(), {from, 0, to, 0});
    return e;
  }
  void splice(int a, int b) {
    const int alpha = rot(onext(a)), beta = rot(onext(b));
    std::swap(m_next[a], m_next[b]);
    std::swap(m_next[alpha], m_next[beta]);
  }
  // A new edge from the end of a to the start of b, in the face they share.
  int connect(int a, int b) {
    const int e = makeEdge(dest(a), org(b));
    splice(e, lnext(a));
    splice(sym(e), b);
    return e;
  }
  void remove(int e) {
    splice(e, oprev(e));
    splice(sym(e), oprev(sym(e)));
    m_origin[e & ~3] = -1;
  }

  bool rightOf(int vertex, int e) const { return orient2d(at(vertex), at(dest(e)), at(org(e))) > 0; }
  bool leftOf(int vertex, int e) const { return orient2d(at(vertex), at(org(e)), at(dest(e))) > 0; }
  // d strictly inside the circle of a, b, c (counter-clockwise).
  bool inCircle(int a, int b, int c, int d) const { return incircle(at(a), at(b), at(c), at(d)) > 0; }

 private:
  const Point3* m_points;
  std::vector<int> m_next;
  std::vector<int> m_origin;
};

struct Hull {
  int left;   // counter-clockwise hull edge out of the leftmost vertex
  int right;  // clockwise hull edge out of the rightmost vertex
};

class Triangulator {
 public:
  Triangulator(const Point3* points, const std::vector<int>& order)
      : m_edges(points, 3 * order.size()), m_order(order) {}

  Hull build(int first, int last) {
    const int size = last - first;
    if (size == 2) return pair(first);
    if (size == 3) return triple(first);
    const int middle = first + size / 2;
    const Hull left = build(first, middle);
    const Hull right = build(middle, last);
    return merge(left, right);
  }

  QuadEdges& edges() { return m_edges; }

 private:
  Hull pair(int first) {
    const int a = m_edges.makeEdge(m_order[first], m_order[first + 1]);
    return {a, QuadEdges::sym(a)};
  }

  Hull triple(int first) {
    const int s1 = m_order[first], s2 = m_order[first + 1], s3 = m_order[first + 2];
    const int a = m_edges.makeEdge(s1, s2);
    const int b = m_edges.makeEdge(s2, s3);
    m_edges.splice(QuadEdges::sym(a), b);
    const int turn = orient2d(m_edges.at(s1), m_edges.at(s2), m_edges.at(s3));
    if (turn > 0) {
      m_edges.connect(b, a);
      return {a, QuadEdges::sym(b)};
    }
    if (turn < 0) {
      const int c = m_edges.connect(b, a);
      return {QuadEdges::sym(c), c};
    }
    return {a, QuadEdges::sym(b)};
  }

  // The lower common tangent, then the cross edges upwards.
  Hull merge(Hull left, Hull right) {
    QuadEdges& q = m_edges;
    int ldi = left.right, rdi = right.left;
    for (;;) {
      if (q.leftOf(q.org(rdi), ldi)) {
        ldi = q.lnext(ldi);
      } else if (q.rightOf(q.org(ldi), rdi)) {
        rdi = q.rprev(rdi);
      } else {
        break;
      }
    }
    int base = q.connect(QuadEdges::sym(rdi), ldi);
    int ldo = left.left, rdo = right.right;
    if (q.org(ldi) == q.org(ldo)) ldo = QuadEdges::sym(base);
    if (q.org(rdi) == q.org(rdo)) rdo = base;
    for (;;) {
      const int lcand = leftCandidate(base);
      const int rcand = rightCandidate(base);
      const bool leftValid = valid(lcand, base), rightValid = valid(rcand, base);
      if (!leftValid && !rightValid) break;
      if (!leftValid ||
          (rightValid && q.inCircle(q.dest(lcand), q.org(lcand), q.org(rcand), q.dest(rcand)))) {
        base = q.connect(rcand, QuadEdges::sym(base));
      } else {
        base = q.connect(QuadEdges::sym(base), QuadEdges::sym(lcand));
      }
    }
    return {ldo, rdo};
  }

  bool valid(int e, int base) const { return m_edges.rightOf(m_edges.dest(e), base); }

  // The first edge from start, turning by turn around its origin, whose circle with the base
  // holds not the next edge's end; the edges passed over are deleted.
  int candidate(int base, int start, int (QuadEdges::*turn)(int) const) {
    QuadEdges& q = m_edges;
    int cand = start;
    if (!valid(cand, base)) return cand;
    while (q.inCircle(q.dest(base), q.org(base), q.dest(cand), q.dest((q.*turn)(cand)))) {
      const int next = (q.*turn)(cand);
      q.remove(cand);
      cand = next;
    }
    return cand;
  }
  int leftCandidate(int base) { return candidate(base, m_edges.onext(QuadEdges::sym(base)), &QuadEdges::onext); }
  int rightCandidate(int base) { return candidate(base, m_edges.oprev(base), &QuadEdges::oprev); }

  QuadEdges m_edges;
  const std::vector<int>& m_order;
};

// The point indices in lexicographic order (x, then y), exact repeats left out.
std::vector<int> distinctOrder(int n, const Point3* points) {
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [points](int a, int b) {
    const Point3 &p = points[a], &q = points[b];
    // Exact comparisons: the order must agree with the exact predicates.
    if (p.x != q.x) return p.x < q.x;
    if (p.y != q.y) return p.y < q.y;
    return a < b;
  });
  auto same = [points](int a, int b) { return points[a].x == points[b].x && points[a].y == points[b].y; };
  order.erase(std::unique(order.begin(), order.end(), same), order.end());
  return order;
}

// The counter-clockwise triangular faces; false when there are more than capacity.
bool collectTriangles(QuadEdges& q, TriangleIndices* triangles, int capacity, int& count) {
  std::vector<char> seen(static_cast<std::size_t>(q.edgeSlots()), 0);
  for (int e = 0; e < q.edgeSlots(); ++e) {
    if ((e & 1) != 0 || q.deleted(e) || seen[e] != 0) continue;
    const int e1 = q.lnext(e), e2 = q.lnext(e1);
    if (q.lnext(e2) != e) continue;
    seen[e] = seen[e1] = seen[e2] = 1;
    if (orient2d(q.at(q.org(e)), q.at(q.org(e1)), q.at(q.org(e2))) <= 0) continue;
    if (count == capacity) return false;
    triangles[count++] = {{q.org(e), q.org(e1), q.org(e2)}};
  }
  return true;
}

}  // namespace

int compareByX(const Point3& a, const Point3& b) {
  if (a.x < b.x) return -1;
  return a.x > b.x ? 1 : 0;
}

int triangulateDelaunay(int n, const Point3* points, TriangleIndices* triangles, int& count) {
  count = 0;
  try {
    const std::vector<int> order = distinctOrder(n, points);
    if (order.size() < 3) return kDelaunayDone;
    Triangulator triangulator(points, order);
    triangulator.build(0, static_cast<int>(order.size()));
    if (!collectTriangles(triangulator.edges(), triangles, 3 * n, count)) return kDelaunayTooManyTriangles;
  } catch (const std::bad_alloc&) {
    count = 0;
    return kDelaunayNoMemory;
  }
  return kDelaunayDone;
}

}  // namespace trlv
