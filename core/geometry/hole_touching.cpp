// The touching search of the hole bridging.
#include "core/geometry/hole_touching.h"

#include <algorithm>

#include "core/geometry/points.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// Finds where the ring touches a hole by keeping a stack of ring nodes still to be checked and a
// tree of hole vertices and edges. find works from the top of the stack and drops nodes that touch
// nothing. After a join the caller reports the new ring nodes through joined and the absorbed hole
// through merged, so that later searches see the changed ring and only the remaining holes. A
// vertex enters the tree as a segment of no length, ahead of the edges, so that one query covers
// both.
std::vector<Segment> verticesAndEdges(const HoleSet& holes) {
  const int n = holes.vertexCount();
  std::vector<Segment> segments;
  for (int v = 0; v < n; ++v) segments.push_back({holes.vertex[v]->point, holes.vertex[v]->point});
  for (int v = 0; v < n; ++v)
    segments.push_back({holes.vertex[v]->point, holes.vertex[holes.clockwiseStep(v)]->point});
  return segments;
}

}  // namespace

HoleTouching::HoleTouching(ContourNode* ring, const HoleSet& holes)
    : m_holes(holes), m_tree(verticesAndEdges(holes), drawingTolerance) {
  for (ContourNode* r = ring; r != nullptr; r = r->next) m_unchecked.push_back(r);
  // Reversed so that the ring's first node is at the back, where it can be popped cheaply.
  std::reverse(m_unchecked.begin(), m_unchecked.end());
}

bool HoleTouching::find(ContourNode* ring, Join& join) {
  while (!m_unchecked.empty()) {
    if (touchAt(ring, m_unchecked.back(), join)) return true;
    m_unchecked.pop_back();
  }
  return false;
}

void HoleTouching::joined(ContourNode* r, int inserted) {
  // find leaves the touching node on the stack, so it is taken off here and not entered twice.
  if (!m_unchecked.empty() && m_unchecked.back() == r) m_unchecked.pop_back();
  std::vector<ContourNode*> added;
  ContourNode* n = r;
  for (int i = 0; i < inserted; ++i) {
    n = n->next;
    added.push_back(n);
  }
  // Pushed backwards: after inserting A and B behind R the stack ends with B, A, R, and R is
  // checked first again.
  m_unchecked.insert(m_unchecked.end(), added.rbegin(), added.rend());
  m_unchecked.push_back(r);
}

void HoleTouching::merged(int hole) {
  for (int v = m_holes.first[hole]; v < m_holes.first[hole + 1]; ++v) {
    m_tree.erase(v);
    m_tree.erase(m_holes.vertexCount() + v);
  }
}

// The unmerged hole vertices near the ring edge, and the starts of the hole edges near it,
// in the search order; each one then gets the three tests in turn.
bool HoleTouching::touchAt(ContourNode* ring, ContourNode* r, Join& join) {
  const Point3& at = r->head->point;
  const Point3& next = nextRingNode(ring, r)->head->point;
  const int n = m_holes.vertexCount();
  m_candidates.clear();
  m_tree.anyNear(at, next, [&](int id) {
    // Edge ids are brought back to their start vertex: with n = 7, ids 2 and 9 both become 2.
    // Returning false keeps the query going, so all near items are gathered.
    m_candidates.push_back(id < n ? id : id - n);
    return false;
  });
  if (m_candidates.empty()) return false;
  std::sort(m_candidates.begin(), m_candidates.end(),
            [this](int a, int b) { return m_holes.before(a, b); });
  // A vertex can come in twice, as itself and as the start of its edge; sorting has put the two
  // side by side.
  m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end()), m_candidates.end());
  for (int v : m_candidates) {
    const int step = m_holes.clockwiseStep(v);
    PointNode* p = m_holes.vertex[v];
    PointNode* q = m_holes.vertex[step];
    const int hole = m_holes.holeOf[v];
    if (distance2d(at, p->point) <= drawingTolerance) {
      join = {r, hole, step, {}};
      return true;
    }
    if (planDistanceToSegment(p->point, at, next) <= drawingTolerance &&
        distance2d(next, p->point) > drawingTolerance) {
      join = {r, hole, v, {p}};
      return true;
    }
    if (planDistanceToSegment(at, p->point, q->point) <= drawingTolerance &&
        distance2d(at, q->point) > drawingTolerance) {
      join = {r, hole, step, {r->head}};
      return true;
    }
  }
  return false;
}

}  // namespace trlv
