// The bridging of a contour's holes into one ring with its outer contour.
#include "core/geometry/bridge_holes.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/bridge_search.h"
#include "core/geometry/contour_edges.h"
#include "core/geometry/hole_touching.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

struct Bridge {
  ContourNode* ringNode = nullptr;
  int hole = -1;
  PointNode* vertex = nullptr;
  int id = -1;  // the vertex's id in the hole set
  double distance = 0.0;
  double angle = 0.0;  // angleBetween(R->succ(R), R->P), for the tie rule
};

double bridgeAngle(ContourNode* ring, ContourNode* r, const PointNode* p) {
  const Point3& at = r->head->point;
  return angleBetween(at, nextRingNode(ring, r)->head->point, at, p->point);
}

// Whether the candidate replaces the bridge held: strictly nearer, or the tie rule.
bool replaces(const Bridge& held, ContourNode* ring, ContourNode* r, PointNode* p, double d,
              double& angle) {
  if (held.ringNode == nullptr || d < held.distance) {
    angle = bridgeAngle(ring, r, p);
    return true;
  }
  if (d != held.distance || p != held.vertex) return false;  // exact: the tie rule's own test
  if (distance3d(r->head->point, held.ringNode->head->point) > drawingTolerance) return false;
  angle = bridgeAngle(ring, r, p);
  return angle < held.angle;
}

// The pairs in the order of the search over every pair: ring node in ring order, then hole
// in list order, then vertex in the hole's order.
void sortInSearchOrder(ContourNode* ring, const HoleSet& holes,
                       std::vector<BridgeCandidate>& pairs) {
  if (pairs.size() < 2) return;
  std::unordered_map<const ContourNode*, int> place;
  int i = 0;
  for (const ContourNode* n = ring; n != nullptr; n = n->next) place[n] = i++;
  std::sort(pairs.begin(), pairs.end(), [&](const BridgeCandidate& a, const BridgeCandidate& b) {
    if (a.ringNode != b.ringNode) return place[a.ringNode] < place[b.ringNode];
    return holes.before(a.vertex, b.vertex);
  });
}

// The nearest pair whose segment crosses no contour edge, with the tie rule among the pairs
// at that distance taken in the search order.
bool nearestBridge(ContourNode* ring, const HoleSet& holes, BridgeSearch& search, Join& join) {
  std::vector<BridgeCandidate> pairs = search.nearest();
  if (pairs.empty()) return false;
  sortInSearchOrder(ring, holes, pairs);
  Bridge best;
  for (const BridgeCandidate& c : pairs) {
    PointNode* p = holes.vertex[c.vertex];
    double angle = 0.0;
    if (replaces(best, ring, c.ringNode, p, c.distance, angle))
      best = {c.ringNode, holes.holeOf[c.vertex], p, c.vertex, c.distance, angle};
  }
  join = {best.ringNode, best.hole, best.id, {best.vertex, best.ringNode->head}};
  return true;
}

// Inserts the join's nodes after its ring node; returns how many.
int insertJoin(const Join& join, const HoleSet& holes) {
  ContourNode* after = join.ringNode;
  int inserted = 0;
  auto add = [&](PointNode* v) {
    after->next = newRingNode(v, after->next);
    after = after->next;
    ++inserted;
  };
  int v = join.first;
  do {
    add(holes.vertex[v]);
    v = holes.clockwiseStep(v);
  } while (v != join.first);
  for (PointNode* e : join.extra) add(e);
  return inserted;
}

// Moves the hole to the front of the holes, right after the outer contour.
void moveHoleToFront(ContourNode* contours, ContourNode* hole) {
  ContourNode* before = contours;
  while (before->next != hole) before = before->next;
  before->next = hole->next;
  hole->next = contours->next;
  contours->next = hole;
}

}  // namespace

ContourNode* bridgeHoles(ContourNode* contours) {
  if (contours == nullptr) return nullptr;
  for (ContourNode* c = contours; c != nullptr; c = c->next)
    c->head = removeDuplicatePoints(c->head);
  if (countNodes(contours->head) < 3) return nullptr;
  VertexRing ring(orientedRing(contours->head, false));
  ContourEdges edges(contours);
  if (contoursCross(edges)) return nullptr;
  // An outline without holes is its own ring: no hole to join, so no searches to set up.
  if (contours->next == nullptr) return ring.release();
  HoleSet holes(contours);
  HoleTouching touching(ring.get(), holes);
  BridgeSearch bridges(edges, holes);
  bridges.addRingNodes(ring.get(), countNodes(ring.get()));
  for (;;) {
    Join join;
    if (!touching.find(ring.get(), join) && !nearestBridge(ring.get(), holes, bridges, join))
      break;
    int inserted = insertJoin(join, holes);
    bridges.merged(join.hole);
    touching.merged(join.hole);
    bridges.addRingNodes(join.ringNode->next, inserted);
    touching.joined(join.ringNode, inserted);
    moveHoleToFront(contours, holes.holes[join.hole]);
    holes.movedToFront(join.hole);
  }
  return ring.release();
}

}  // namespace trlv
