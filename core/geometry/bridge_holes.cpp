// The bridging of a contour's holes into one ring with its outer contour.
#include "core/geometry/bridge_holes.h"

#include <set>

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

// After R: P, the hole walked clockwise back to P's predecessor, P again, R again.
void insertHole(const Bridge& bridge) {
  PointNode* hole = bridge.hole->head;
  bool forward = isClockwise(hole);
  ContourNode* after = bridge.ringNode;
  auto add = [&after](PointNode* v) {
    after->next = newRingNode(v, after->next);
    after = after->next;
  };
  PointNode* v = bridge.vertex;
  do {
    add(v);
    v = forward ? nextVertex(hole, v) : prevVertex(hole, v);
  } while (v != bridge.vertex);
  add(bridge.vertex);
  add(bridge.ringNode->head);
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
  for (;;) {
    Bridge bridge = nearestBridge(ring.get(), contours, merged);
    if (bridge.ringNode == nullptr) break;
    insertHole(bridge);
    merged.insert(bridge.hole);
    moveHoleToFront(contours, bridge.hole);
  }
  return ring.release();
}

}  // namespace trlv
