// The shadow a caster's projected outline casts on a receiving outline: the parts of the one
// inside the other, walked along both boundaries.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_crossings.h"
#include "views/shadow_polygons.h"
#include "views/shadow_walk.h"

namespace trlv {
namespace {

void numberVertices(PointNode* polygon, int& number) {
  for (PointNode* v = polygon; v != nullptr; v = v->next) v->contourIndex = number++;
}

// Crossings inserted into the caster take its edge's mark and the height interpolated along
// the edge; those inserted into the receiver are at height 0.
CrossingResult insertCasterCrossings(PointNode* a, PointNode* b, int& number) {
  CrossingRules rules;
  rules.coincide = coincideNarrow;
  rules.stamp = [a, &number](PointNode& inserted, const PointNode& start, bool intoA) {
    inserted.contourIndex = number++;
    if (!intoA) return;
    const PointNode& end = inserted.next != nullptr ? *inserted.next : *a;
    const double length = distance3d(start.point, end.point);
    const double t = length > 0.0 ? distance3d(start.point, inserted.point) / length : 0.0;
    inserted.mark = start.mark;
    inserted.userValue = start.userValue + (end.userValue - start.userValue) * t;
  };
  return insertCrossings(a, b, rules);
}

void flagCasterEdgesInside(PointNode* a, PointNode* b) {
  for (PointNode* v = a; v != nullptr; v = v->next) {
    Point3 mid;
    midPoint(v->point, nextVertex(a, v)->point, mid);
    v->edgeCode = shadowPointInPolygon(mid, b, kBoundaryOnIsOut) == 1 ? 1 : 0;
    v->vertexIndex = kClippedVertex;
  }
}

// At a caster vertex: turn onto the receiver where its boundary keeps the piece inside.
PointNode* stepFromCaster(ShadowWalk& walk) {
  PointNode* v = walk.current;
  v->edgeCode = 0;
  PointNode* nextA = nextVertex(walk.clipped, v);
  PointNode* best = nullptr;
  double bestAngle = -1.0;
  for (PointNode* k = walk.clipping; k != nullptr; k = k->next) {
    if (!coincideNarrow(k->point, v->point)) continue;
    const double angle = angleBetween(v->point, walk.previous, v->point, nextVertex(walk.clipping, k)->point);
    if (angle > bestAngle) {
      bestAngle = angle;
      best = k;
    }
  }
  if (best != nullptr &&
      bestAngle > angleBetween(v->point, walk.previous, v->point, nextA->point)) {
    walk.piece.setLastMark(0);
    return nextVertex(walk.clipping, best);
  }
  walk.piece.setLastMark(v->mark);
  if (best == nullptr) nextA->edgeCode = 0;
  return nextA;
}

// At a receiver vertex: go back onto the caster where it turns inside no later than the
// receiver.
PointNode* stepFromReceiver(ShadowWalk& walk) {
  PointNode* v = walk.current;
  PointNode* nextB = nextVertex(walk.clipping, v);
  for (PointNode* u = walk.clipped; u != nullptr; u = u->next) {
    if (!coincideNarrow(u->point, v->point)) continue;
    PointNode* nextA = nextVertex(walk.clipped, u);
    if (angleBetween(v->point, walk.previous, v->point, nextA->point) <
        angleBetween(v->point, walk.previous, v->point, nextB->point))
      break;
    u->edgeCode = 0;
    nextA->edgeCode = 0;
    walk.piece.setLastMark(u->mark);
    return nextA;
  }
  walk.piece.setLastMark(0);
  return nextB;
}

bool closesAtStart(const ShadowWalk& walk, const PointNode* next, const PointNode* start) {
  return next == start || coincideNarrow(next->point, walk.piece.firstPoint());
}

// A piece dipping below the receiving plane is where the caster passes under the receiver.
bool keepCasterPiece(const ShadowPiece& piece) {
  return piece.size() >= 3 && piece.lowestHeight() >= -drawingTolerance;
}

constexpr WalkRules kCasterWalk{stepFromCaster, stepFromReceiver, closesAtStart, keepCasterPiece,
                                false};

// The receiver wholly inside the caster's shadow is shaded unless part of it lies nearer the
// light than the caster's plane.
ContourNode* shadeWholeReceiver(PointNode* a, PointNode* b, double pa, double pb, double pc,
                                double pd) {
  if (std::fabs(pc) < EPS || isPolygonInside(b, a) != 1) return nullptr;
  for (PointNode* v = b; v != nullptr; v = v->next)
    if (-(pa * v->point.x + pb * v->point.y + pd) / pc < v->point.z) return nullptr;
  ShadowPiece piece(*b);
  for (PointNode* v = b->next; v != nullptr; v = v->next) piece.append(*v);
  return piece.pushOnto(nullptr);
}

}  // namespace

ContourNode* intersectShadowPolygon(PointNode* a, PointNode*& b, double pa, double pb, double pc,
                                    double pd) {
  if (a == nullptr || b == nullptr) return nullptr;
  for (PointNode* v = b; v != nullptr; v = v->next) {
    v->userValue = 0.0;
    v->vertexIndex = 0;
    v->edgeCode = 0;
  }
  int number = 0;
  numberVertices(a, number);
  numberVertices(b, number);
  const CrossingResult crossed = insertCasterCrossings(a, b, number);
  flagCasterEdgesInside(a, b);
  ContourNode* result = walkShadowPieces(a, b, kCasterWalk);
  if (crossed.intoQ) b = removeCollinearVertices(b, false);
  if (result == nullptr) result = shadeWholeReceiver(a, b, pa, pb, pc, pd);
  return result;
}

}  // namespace trlv
