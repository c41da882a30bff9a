// The bridging of a contour's holes into one ring with its outer contour.
#include "core/geometry/bridge_holes.h"

#include <set>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

struct Bridge {
  ContourNode* ringNode = nullptr;
  ContourNode* hole = nullptr;
  PointNode* vertex = nullptr;
  double distance = 0.0;
  double angle = 0.0;  // angleBetween(R->succ(R), R->P), for the tie rule
};

double bridgeAngle(ContourNode* ring, ContourNode* r, const PointNode* p) {
  const Point3& at = r->head->point;
  return angleBetween(at, nextRingNode(ring, r)->head->point, at, p->point);
}

// Whether the candidate replaces the bridge held: strictly nearer, or the tie rule. The
// crossing test, the costly part, runs only for a candidate that would replace.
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

Bridge nearestBridge(ContourNode* ring, ContourNode* contours,
                     const std::set<const ContourNode*>& merged) {
  Bridge best;
  for (ContourNode* r = ring; r != nullptr; r = r->next) {
    for (ContourNode* hole = contours->next; hole != nullptr; hole = hole->next) {
      if (merged.count(hole) != 0) continue;
      for (PointNode* p = hole->head; p != nullptr; p = p->next) {
        double d = distance3d(r->head->point, p->point);
        double angle = 0.0;
        if (!replaces(best, ring, r, p, d, angle)) continue;
        if (segmentCrossesContours(r->head, p, contours)) continue;
        best = {r, hole, p, d, angle};
      }
    }
  }
  return best;
}

// Where a hole is joined to the ring, and how: after the ring node R come the hole's vertices
// walked clockwise from `first` once around, then the extra references (none, P, or P and R).
struct Join {
  ContourNode* ringNode = nullptr;
  ContourNode* hole = nullptr;
  PointNode* first = nullptr;
  std::vector<PointNode*> extra;
};

// The hole's next vertex on its clockwise walk.
PointNode* clockwiseStep(PointNode* hole, PointNode* v, bool forward) {
  return forward ? nextVertex(hole, v) : prevVertex(hole, v);
}

void insertJoin(const Join& join) {
  PointNode* hole = join.hole->head;
  bool forward = isClockwise(hole);
  ContourNode* after = join.ringNode;
  auto add = [&after](PointNode* v) {
    after->next = newRingNode(v, after->next);
    after = after->next;
  };
  PointNode* v = join.first;
  do {
    add(v);
    v = clockwiseStep(hole, v, forward);
  } while (v != join.first);
  for (PointNode* e : join.extra) add(e);
}

// A hole that touches the ring within drawingTolerance is joined where it touches, without a
// bridge, so that no bridge runs along an edge: a hole vertex P at the ring vertex R (R, the
// walk after P, ending with P, then R's successor), a hole vertex P on the ring edge R->S
// (R, P, the walk, P again, S), or the ring vertex R on a hole edge h->h' of the walk (R, h'
// and the walk ending with h, R again). The first touch in ring order is taken.
bool touchingJoin(ContourNode* ring, ContourNode* contours,
                  const std::set<const ContourNode*>& merged, Join& join) {
  for (ContourNode* r = ring; r != nullptr; r = r->next) {
    const Point3& at = r->head->point;
    const Point3& next = nextRingNode(ring, r)->head->point;
    for (ContourNode* hole = contours->next; hole != nullptr; hole = hole->next) {
      if (merged.count(hole) != 0) continue;
      bool forward = isClockwise(hole->head);
      for (PointNode* p = hole->head; p != nullptr; p = p->next) {
        PointNode* q = clockwiseStep(hole->head, p, forward);
        if (distance2d(at, p->point) <= drawingTolerance) {
          join = {r, hole, q, {}};
          return true;
        }
        if (planDistanceToSegment(p->point, at, next) <= drawingTolerance &&
            distance2d(next, p->point) > drawingTolerance) {
          join = {r, hole, p, {p}};
          return true;
        }
        if (planDistanceToSegment(at, p->point, q->point) <= drawingTolerance &&
            distance2d(at, q->point) > drawingTolerance) {
          join = {r, hole, q, {r->head}};
          return true;
        }
      }
    }
  }
  return false;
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
  std::set<const ContourNode*> merged;
  if (contoursCross(contours)) return nullptr;
  for (;;) {
    Join join;
    if (!touchingJoin(ring.get(), contours, merged, join)) {
      Bridge bridge = nearestBridge(ring.get(), contours, merged);
      if (bridge.ringNode == nullptr) break;
      join = {bridge.ringNode, bridge.hole, bridge.vertex, {bridge.vertex, bridge.ringNode->head}};
    }
    insertJoin(join);
    merged.insert(join.hole);
    moveHoleToFront(contours, join.hole);
  }
  return ring.release();
}

}  // namespace trlv
