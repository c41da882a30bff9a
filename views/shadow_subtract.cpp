// The part of a shadow polygon that a contour nearer the viewer leaves visible: the contour is
// projected along the view direction onto the shadow's plane and walked around with the shadow.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/bridge_holes.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_crossings.h"
#include "views/shadow_polygons.h"
#include "views/shadow_walk.h"

namespace trlv {
namespace {

double planeDepth(const PlaneCoefficients& plane, const Point3& at) {
  return -(plane.a * at.x + plane.b * at.y + plane.d) / plane.c;
}

// h projected onto the receiving plane, in reverse order, each mark kept with its edge.
PointList projectHider(const PointNode* h, const PlaneCoefficients& receiving, bool& inFront) {
  PointNode* projected = nullptr;
  inFront = true;
  for (const PointNode* v = h; v != nullptr; v = v->next) {
    const double z = planeDepth(receiving, v->point);
    if (z < v->point.z - drawingTolerance) inFront = false;
    PointNode* node = newPointNode(v->point.x, v->point.y, z, 0, 0, 0, v->mark);
    node->next = projected;
    projected = node;
  }
  const std::uint8_t firstMark = projected->mark;
  for (PointNode* v = projected; v != nullptr; v = v->next)
    v->mark = v->next != nullptr ? v->next->mark : firstMark;
  return PointList(projected);
}

CrossingResult insertHiderCrossings(PointNode* s, PointNode* p) {
  CrossingRules rules;
  rules.coincide = coincideWide;
  rules.stamp = [](PointNode& inserted, const PointNode& start, bool intoS) {
    inserted.mark = intoS ? 0 : start.mark;
  };
  return insertCrossings(s, p, rules);
}

void numberVertices(PointNode* s, PointNode* p) {
  int number = 0;
  for (PointNode* v = s; v != nullptr; v = v->next) v->contourIndex = number++;
  for (PointNode* v = p; v != nullptr; v = v->next) {
    v->contourIndex = number++;
    v->vertexIndex = 0;
    v->edgeCode = 0;
  }
}

Point3 edgeMid(PointNode* polygon, const PointNode* v) {
  Point3 mid;
  midPoint(v->point, nextVertex(polygon, v)->point, mid);
  return mid;
}

enum class Cover { NoneInside, SomeInside, HiderBehind };

// Flags the shadow's edges that lie outside the projection; the hider's plane decides, at the
// first edge wholly under it, whether it lies behind the shadow.
Cover flagUncoveredEdges(PointNode* s, PointNode* p, const PlaneCoefficients& hiding) {
  Cover cover = Cover::NoneInside;
  for (PointNode* v = s; v != nullptr; v = v->next) {
    const Point3 mid = edgeMid(s, v);
    v->vertexIndex = kClippedVertex;
    v->edgeCode = shadowPointInPolygon(mid, p, kBoundaryOnIsTwo) == 0 ? 1 : 0;
    if (v->edgeCode != 0 || cover != Cover::NoneInside ||
        shadowPointInPolygon(mid, p, kBoundaryOnIsOut) != 1)
      continue;
    const bool behind = std::fabs(hiding.c) >= EPS && planeDepth(hiding, mid) - mid.z > EPS;
    if (behind) return Cover::HiderBehind;
    cover = Cover::SomeInside;
  }
  return cover;
}

enum class HiderEdges { None, Some, All };

HiderEdges hiderEdgesInside(PointNode* p, PointNode* s) {
  int inside = 0, total = 0;
  for (PointNode* v = p; v != nullptr; v = v->next, ++total)
    if (shadowPointInPolygon(edgeMid(p, v), s, kBoundaryOnIsOut) == 1) ++inside;
  if (inside == 0) return HiderEdges::None;
  return inside == total ? HiderEdges::All : HiderEdges::Some;
}

// s with the projection cut out as a hole, joined to the outline by a marked bridge.
ContourNode* ringWithHole(PointNode* s, PointNode* p) {
  ContourList contours(newContour(copyPointList(s)));
  contours->next = newContour(reversePoints(copyPointList(p)));
  VertexRing ring(bridgeHoles(contours.get()));
  if (!ring) return nullptr;
  PointNode* polygon = ringToPolygon(ring.get());
  markBridgeEdges(polygon);
  ContourNode* piece = newContour(polygon);
  piece->count = countNodes(polygon);
  return piece;
}

// A bridge of the projection is never followed: an unmarked vertex at the same place is taken.
PointNode* avoidBridge(PointNode* p, PointNode* next) {
  if (next->mark == 0) return next;
  for (PointNode* k = p; k != nullptr; k = k->next)
    if (k->mark == 0 && coincideNarrow(k->point, next->point)) return k;
  return next;
}

PointNode* stepFromShadow(ShadowWalk& walk) {
  PointNode* v = walk.current;
  v->edgeCode = 0;
  PointNode* nextS = nextVertex(walk.clipped, v);
  for (PointNode* k = walk.clipping; k != nullptr; k = k->next) {
    if (k->mark != 0 || !coincideNarrow(k->point, v->point)) continue;
    PointNode* nextP = nextVertex(walk.clipping, k);
    if (angleBetween(v->point, walk.previous, v->point, nextP->point) >
        angleBetween(v->point, walk.previous, v->point, nextS->point))
      return avoidBridge(walk.clipping, nextP);
    break;
  }
  nextS->edgeCode = 0;
  return nextS;
}

PointNode* stepFromHider(ShadowWalk& walk) {
  PointNode* v = walk.current;
  PointNode* nextP = nextVertex(walk.clipping, v);
  for (PointNode* k = walk.clipped; k != nullptr; k = k->next) {
    if (!coincideNarrow(k->point, v->point)) continue;
    if (angleBetween(v->point, walk.previous, v->point, nextP->point) <
        angleBetween(v->point, walk.previous, v->point, nextVertex(walk.clipped, k)->point)) {
      k->edgeCode = 0;
      return nextVertex(walk.clipped, k);
    }
    break;
  }
  return avoidBridge(walk.clipping, nextP);
}

// The piece closes at its start, or at a vertex of the projection on the start.
bool closesAtStart(const ShadowWalk& walk, const PointNode* next, const PointNode* start) {
  return next->vertexIndex == kClippedVertex
             ? next == start
             : coincideNarrow(next->point, walk.piece.firstPoint());
}

bool keepHiderPiece(const ShadowPiece& piece) { return piece.size() >= 3; }

constexpr WalkRules kHiderWalk{stepFromShadow, stepFromHider, closesAtStart, keepHiderPiece, true};

ContourNode* subtractProjection(PointNode* s, PointNode* p, const PlaneCoefficients& hiding,
                                bool inFront) {
  const Cover cover = flagUncoveredEdges(s, p, hiding);
  if (cover == Cover::HiderBehind) return nullptr;
  if (cover == Cover::NoneInside) {
    switch (hiderEdgesInside(p, s)) {
      case HiderEdges::None:
        return nullptr;
      case HiderEdges::All:
        return inFront && isPolygonInside(p, s) == 1 ? ringWithHole(s, p) : nullptr;
      case HiderEdges::Some:
        break;
    }
  }
  return walkShadowPieces(s, p, kHiderWalk);
}

}  // namespace

ContourNode* subtractHidingContour(PointNode*& s, PointNode* h, const PlaneCoefficients& hiding,
                                   const PlaneCoefficients& receiving) {
  if (s == nullptr || h == nullptr || std::fabs(receiving.c) < EPS) return nullptr;
  bool inFront = true;
  PointList p = projectHider(h, receiving, inFront);
  const CrossingResult crossed = insertHiderCrossings(s, p.get());
  numberVertices(s, p.get());
  ContourNode* result = subtractProjection(s, p.get(), hiding, inFront);
  if (result == nullptr && crossed.intoP) s = removeCollinearVertices(s, false);
  return result;
}

}  // namespace trlv
