// The union step that joins shadow polygons abutting along boundary stretches, and drops the
// polygons that lie inside another.
#include "core/geometry/point_in_polygon.h"
#include "views/shadow_pairs.h"
#include "views/shadow_polygons.h"
#include "views/shadow_union.h"

namespace trlv {
namespace {

// A stretch along which r runs on q the opposite way: q from qStart forward to qEnd, r from
// rStart (on qEnd) forward to rEnd (on qStart).
struct Stretch {
  std::size_t qStart, qEnd, rStart, rEnd;
  std::size_t edges;
};

std::size_t forward(std::size_t i, std::size_t n) { return (i + 1) % n; }
std::size_t backward(std::size_t i, std::size_t n) { return (i + n - 1) % n; }

bool same(const PointNode* a, const PointNode* b) { return coincideWide(a->point, b->point); }

// The edge q[i]->q[i+1] reversed in r at r[j]->r[j+1], grown both ways as long as r follows.
Stretch growStretch(const std::vector<PointNode*>& q, const std::vector<PointNode*>& r,
                    std::size_t i, std::size_t j) {
  const std::size_t nq = q.size(), nr = r.size();
  Stretch st{i, forward(i, nq), j, forward(j, nr), 1};
  const std::size_t limit = std::min(nq, nr) - 1;
  while (st.edges < limit && same(q[forward(st.qEnd, nq)], r[backward(st.rStart, nr)])) {
    st.qEnd = forward(st.qEnd, nq);
    st.rStart = backward(st.rStart, nr);
    ++st.edges;
  }
  while (st.edges < limit && same(q[backward(st.qStart, nq)], r[forward(st.rEnd, nr)])) {
    st.qStart = backward(st.qStart, nq);
    st.rEnd = forward(st.rEnd, nr);
    ++st.edges;
  }
  return st;
}

bool findStretch(const std::vector<PointNode*>& q, const std::vector<PointNode*>& r,
                 Stretch& found) {
  for (std::size_t i = 0; i < q.size(); ++i)
    for (std::size_t j = 0; j < r.size(); ++j)
      if (same(q[i], r[forward(j, r.size())]) && same(q[forward(i, q.size())], r[j])) {
        found = growStretch(q, r, i, j);
        return true;
      }
  return false;
}

// The vertices strictly after from and strictly before to, walking forward.
std::vector<PointNode*> between(const std::vector<PointNode*>& v, std::size_t from, std::size_t to) {
  std::vector<PointNode*> out;
  for (std::size_t k = forward(from, v.size()); k != to; k = forward(k, v.size())) out.push_back(v[k]);
  return out;
}

bool allOutside(const std::vector<PointNode*>& vertices, PointNode* polygon) {
  for (const PointNode* v : vertices)
    if (shadowPointInPolygon(v->point, polygon, kBoundaryOnIsTwo) != 0) return false;
  return true;
}

PairOutcome mergePair(ContourNode& q, ContourNode& r) {
  const CrossingResult crossed = insertPairCrossings(q, r, coincideWide);
  Stretch st{};
  const std::vector<PointNode*> qv = verticesOf(q.head), rv = verticesOf(r.head);
  if (crossed.met && !(crossed.intoP && crossed.intoQ) && findStretch(qv, rv, st)) {
    const std::vector<PointNode*> qOff = between(qv, st.qEnd, st.qStart);
    const std::vector<PointNode*> rOff = between(rv, st.rEnd, st.rStart);
    if (!qOff.empty() && !rOff.empty() && allOutside(qOff, r.head) && allOutside(rOff, q.head)) {
      std::vector<Point3> outline{qv[st.qEnd]->point};
      for (const PointNode* v : qOff) outline.push_back(v->point);
      outline.push_back(qv[st.qStart]->point);
      for (const PointNode* v : rOff) outline.push_back(v->point);
      replacePoints(q, polygonFrom(outline));
      return PairOutcome::DropSecond;
    }
  }
  removeInsertedNodes(q);
  removeInsertedNodes(r);
  return PairOutcome::Unchanged;
}

PairOutcome dropContained(ContourNode& earlier, ContourNode& later) {
  if (isPolygonInside(earlier.head, later.head) == 1) return PairOutcome::DropFirst;
  if (isPolygonInside(later.head, earlier.head) == 1) return PairOutcome::DropSecond;
  return PairOutcome::Unchanged;
}

}  // namespace

ContourNode* mergeAdjacentShadows(ContourNode* polygons) {
  polygons = repeatOverPairs(polygons, mergePair);
  return repeatOverPairs(polygons, dropContained);
}

}  // namespace trlv
