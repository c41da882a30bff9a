// The first union steps: degenerate shadow polygons dropped, and stretches of one polygon that
// run inside a neighbour cut back to the neighbour's edge.
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/polygon_cleanup.h"
#include "views/shadow_pairs.h"
#include "views/shadow_polygons.h"
#include "views/shadow_union.h"

namespace trlv {
namespace {

ContourNode* pruneList(ContourNode* polygons) {
  ContourNode** link = &polygons;
  while (*link != nullptr) {
    ContourNode* polygon = *link;
    polygon->head = removeCollinearVertices(polygon->head, false);
    polygon->count = countNodes(polygon->head);
    if (polygon->count >= 3) {
      link = &polygon->next;
      continue;
    }
    *link = polygon->next;
    polygon->next = nullptr;
    freeContours(polygon);
  }
  return polygons;
}

bool insideOrOn(const Point3& point, PointNode* polygon) {
  return shadowPointInPolygon(point, polygon, kBoundaryOnIsTwo) != 0;
}

// From vertex u of s, the number of s edges that run inside or on r up to a vertex on a;
// 0 when s leaves r first or never comes to a.
int runInside(const std::vector<PointNode*>& s, std::size_t u, const Point3& a, PointNode* r) {
  const std::size_t n = s.size();
  for (std::size_t step = 1; step < n; ++step) {
    const PointNode* from = s[(u + step - 1) % n];
    const PointNode* to = s[(u + step) % n];
    Point3 mid = edgeMidpoint(s.front(), from);
    if (!insideOrOn(mid, r) || !insideOrOn(to->point, r)) return 0;
    if (coincideWide(to->point, a)) return static_cast<int>(step);
  }
  return 0;
}

// Cuts s back to an edge a->b of r where s runs inside r from b to a over more than one edge.
bool cutAlongEdge(ContourNode& r, ContourNode& s) {
  const std::vector<PointNode*> rv = verticesOf(r.head);
  for (std::size_t i = 0; i < rv.size(); ++i) {
    const Point3& a = rv[i]->point;
    const Point3& b = rv[(i + 1) % rv.size()]->point;
    const std::vector<PointNode*> sv = verticesOf(s.head);
    for (std::size_t u = 0; u < sv.size(); ++u) {
      if (!coincideWide(sv[u]->point, b)) continue;
      const int run = runInside(sv, u, a, r.head);
      if (run <= 1) continue;
      for (int k = 1; k < run; ++k) removePoint(&s.head, sv[(u + k) % sv.size()]);
      s.head = removeCollinearVertices(s.head, false);
      s.count = countNodes(s.head);
      return true;
    }
  }
  return false;
}

PairOutcome trimPair(ContourNode& r, ContourNode& s) {
  if (!insertPairCrossings(r, s, coincideWide).met) {
    removeInsertedNodes(r);
    removeInsertedNodes(s);
    return PairOutcome::Unchanged;
  }
  if (cutAlongEdge(r, s)) return s.count < 3 ? PairOutcome::DropSecond : PairOutcome::Changed;
  if (cutAlongEdge(s, r)) return r.count < 3 ? PairOutcome::DropFirst : PairOutcome::Changed;
  removeInsertedNodes(r);
  removeInsertedNodes(s);
  return PairOutcome::Unchanged;
}

}  // namespace

ShadowEntry* pruneShadowPolygons(ShadowEntry* entries) {
  ShadowEntry** link = &entries;
  while (*link != nullptr) {
    ShadowEntry* entry = *link;
    entry->polygons = pruneList(entry->polygons);
    if (entry->polygons != nullptr) {
      link = &entry->next;
      continue;
    }
    *link = entry->next;
    entry->next = nullptr;
    freeShadowEntries(entry);
  }
  return entries;
}

ContourNode* trimOverlappingShadows(ContourNode* polygons) {
  return repeatOverPairs(polygons, trimPair);
}

}  // namespace trlv
