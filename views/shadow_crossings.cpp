// The crossing insertion shared by the shadow clipping and union operations.
#include "views/shadow_crossings.h"

#include <algorithm>

#include "core/geometry/points.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_polygons.h"

namespace trlv {

bool coincideNarrow(const Point3& a, const Point3& b) { return samePoint(a, b, false); }

bool coincideWide(const Point3& a, const Point3& b) {
  return samePointXY(a, b, shadowWideTolerance());
}

bool edgeBoxesApart(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2) {
  // The gap must exceed the reach: with a reach of 0.5, spans 0 to 1 and 1.4 to 2 are not apart.
  const double reach = meetingSearchReach();
  auto apart = [reach](double p1, double p2, double q1, double q2) {
    return std::max(p1, p2) + reach < std::min(q1, q2) || std::max(q1, q2) + reach < std::min(p1, p2);
  };
  return apart(a1.x, a2.x, b1.x, b2.x) || apart(a1.y, a2.y, b1.y, b2.y);
}

namespace {

// The new node always follows an existing one, so the callers' head pointers stay valid.
PointNode* insertAfter(PointNode* node, const Point3& at) {
  PointNode* inserted = newPointNode(at.x, at.y, at.z, 0, 0, 0, 0);
  inserted->next = node->next;
  node->next = inserted;
  return inserted;
}

// The crossing of p's edge with q's edge, z interpolated along p's edge by plan distance.
bool edgeCrossing(const PointNode* p, const PointNode* pEnd, const PointNode* q,
                  const PointNode* qEnd, Point3& at) {
  if (edgeBoxesApart(p->point, pEnd->point, q->point, qEnd->point)) return false;
  if (!intersectLines2d(p->point, pEnd->point, q->point, qEnd->point, at, drawingGeTol, true))
    return false;
  // Only p's depths count: if z runs from 0 to 10 over a length of 4, a crossing 1 from the start
  // gets z 2.5. An edge of no length gives its start's z.
  const double length = distance2d(p->point, pEnd->point);
  const double t = length > 0.0 ? distance2d(at, p->point) / length : 0.0;
  at.z = p->point.z + (pEnd->point.z - p->point.z) * t;
  return true;
}

}  // namespace

CrossingResult insertCrossings(PointNode* p, PointNode* q, const CrossingRules& rules) {
  CrossingResult result;
  if (p == nullptr || q == nullptr) return result;
  for (PointNode* pv = p; pv != nullptr; pv = pv->next) {
    for (PointNode* qv = q; qv != nullptr; qv = qv->next) {
      // Both ends are read afresh for each pair because insertions shorten the edges. If p's edge
      // from 0 to 10 is cut at 6, the remaining edges of q meet only 0 to 6, and 6 to 10 has its
      // turn when the outer loop reaches the new node.
      PointNode* pEnd = nextVertex(p, pv);
      PointNode* qEnd = nextVertex(q, qv);
      Point3 at;
      if (!edgeCrossing(pv, pEnd, qv, qEnd, at)) continue;
      // Set before the coincidence tests, so polygons touching only at existing vertices still
      // count as meeting.
      result.met = true;
      if (!rules.coincide(at, qv->point) && !rules.coincide(at, qEnd->point)) {
        rules.stamp(*insertAfter(qv, at), *qv, false);
        result.intoQ = true;
      }
      // Tested apart from q: a crossing at a vertex of p but midway along q's edge adds a node to
      // q alone.
      if (!rules.coincide(at, pv->point) && !rules.coincide(at, pEnd->point)) {
        rules.stamp(*insertAfter(pv, at), *pv, true);
        result.intoP = true;
      }
    }
  }
  return result;
}

}  // namespace trlv
