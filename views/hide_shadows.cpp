// Hiding: the shadow pieces cut where a nearer group's outline hides them in the view, then
// each entry's pieces cleaned into outlines that do not overlap.
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/polygon_orientation.h"
#include "views/cast_shadows.h"
#include "views/shadow_union.h"

namespace trlv {
namespace {

// The spike tolerance of the pieces a hider leaves.
constexpr double kHiddenSpikes = 0.02;

PlaneCoefficients planeOf(const ShadowGroup& g) { return {g.a, g.b, g.c, g.d}; }

// A larger z lies deeper. Testing the vertices is enough: along a straight edge the distance to
// the plane changes linearly, so it is greatest at an end. The tolerance keeps a piece lying in
// the hider's own plane from counting as behind it.
bool behindSomewhere(const PointNode* piece, const PlaneCoefficients& hider) {
  for (; piece != nullptr; piece = piece->next)
    if (piece->point.z > depthOnPlane(hider, piece->point.x, piece->point.y) + shadowWideTolerance())
      return true;
  return false;
}

// The pieces left, cleaned; the others freed.
ContourNode* usablePieces(ContourNode* pieces, const ShadowGrid& grid) {
  ContourNode* kept = nullptr;
  while (pieces != nullptr) {
    ContourNode* p = pieces;
    pieces = p->next;
    p->next = nullptr;
    p->head = removeSpikes(removeCollinearVertices(p->head, false), kHiddenSpikes);
    if (countNodes(p->head) < 3 || isClockwise(p->head)) {
      freeContours(p);
      continue;
    }
    // The piece takes the old outline's place in the entry, and hideBehind reads its cell range
    // for the next hider.
    setCellRange(*p, grid);
    p->next = kept;
    kept = p;
  }
  return kept;
}

// The list must hold at least one node.
ContourNode* lastOf(ContourNode* list) {
  while (list->next != nullptr) list = list->next;
  return list;
}

// The entry's pieces as the hider's outline h leaves them.
void hideBehind(ShadowEntry& entry, const ContourNode& h, const PlaneCoefficients& hider,
                const PlaneCoefficients& receiver, const ShadowGrid& grid) {
  ContourNode** link = &entry.polygons;
  while (*link != nullptr) {
    ContourNode* p = *link;
    if (!cellRangesOverlapInPlan(*p, h) || p->values.ints[kHighK] < h.values.ints[kLowK] ||
        !behindSomewhere(p->head, hider)) {
      link = &p->next;
      continue;
    }
    ContourNode* left = subtractHidingContour(p->head, h.head, hider, receiver);
    // No result can mean that nothing was cut or that nothing is left. Only a piece wholly inside
    // the hider's outline is dropped; otherwise it stays as it was.
    if (left == nullptr && isPolygonInside(p->head, h.head) != 1) {
      link = &p->next;
      continue;
    }
    *link = p->next;
    p->next = nullptr;
    freeContours(p);
    left = usablePieces(left, grid);
    if (left == nullptr) continue;
    lastOf(left)->next = entry.polygons;
    // The new pieces go to the head, behind the walk, so this hider does not meet them again. When
    // A of A, B is cut into A1 and A2, the list becomes A1, A2, B and link must move to A2's next.
    if (link == &entry.polygons) link = &lastOf(left)->next;
    entry.polygons = left;
  }
}

}  // namespace

// On cancelling, the entries come back partly cut, neither pruned nor renumbered.
ShadowEntry* hideShadows(ShadowEntry* entries, ShadowGroup* groups, const ShadowGrid& viewGrid,
                         bool& cancelled) {
  {
    ShadowProgress progress("Hiding shades", countNodes(groups));
    for (ShadowGroup* s = groups; s != nullptr; s = s->next) {
      for (ShadowEntry* e = entries; e != nullptr; e = e->next) {
        const ShadowGroup* receiving = groupNumbered(groups, e->number);
        if (e->number == s->number || receiving == nullptr) continue;
        for (ContourNode* h = s->outlines; h != nullptr; h = h->next)
          hideBehind(*e, *h, planeOf(*s), planeOf(*receiving), viewGrid);
      }
      if (!progress.step(cancelled)) return entries;
    }
  }
  entries = pruneShadowPolygons(entries);
  int number = 0;
  for (ShadowEntry* e = entries; e != nullptr; e = e->next) {
    e->polygons = trimOverlappingShadows(e->polygons);
    e->polygons = mergeAdjacentShadows(e->polygons);
    e->polygons = uniteOverlappingShadows(e->polygons);
    for (ContourNode* p = e->polygons; p != nullptr; p = p->next) markBridgeEdges(p->head);
    // Until here the number named the receiving group, which the hiding loop looks up; from here
    // it only counts the entries left after pruning, from 1.
    e->number = ++number;
  }
  return entries;
}

}  // namespace trlv
