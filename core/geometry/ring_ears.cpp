// The ear test on vertex-reference rings.
#include "core/geometry/ring_ears.h"

#include "core/geometry/angles.h"
#include "core/geometry/polygon_crossings.h"

namespace trlv {

// Takes five ring nodes, from the one before a to the one after c, and compares angles strictly,
// so exactly piValue at b is no ear; segmentCrossesRing runs only once all three angle tests pass.
bool isRingEar(ContourNode* ring, ContourNode* a) {
  ContourNode* b = nextRingNode(ring, a);
  ContourNode* c = nextRingNode(ring, b);
  const Point3& pa = a->head->point;
  const Point3& pb = b->head->point;
  const Point3& pc = c->head->point;
  const Point3& pp = prevRingNode(ring, a)->head->point;
  const Point3& pn = nextRingNode(ring, c)->head->point;
  return angleBetween(pb, pc, pb, pa) < piValue &&
         angleBetween(pa, pb, pa, pc) < angleBetween(pa, pb, pa, pp) &&
         angleBetween(pc, pa, pc, pb) < angleBetween(pc, pn, pc, pb) &&
         !segmentCrossesRing(ring, a->head, b->head, c->head);
}

}  // namespace trlv
