// The union steps run on one entry's polygons in the order the shadow command runs them, with
// outlines as point vectors in and out.
#pragma once

#include <vector>

#include "views/shadow_union.h"
#include "views/tests/shadow_test_polygons.h"

namespace trlv::test {

using Outline = std::vector<Point3>;

inline Outline outlineOf(const PointNode* polygon) {
  Outline points;
  for (; polygon != nullptr; polygon = polygon->next) points.push_back(polygon->point);
  return points;
}

inline ContourList sceneList(const std::vector<Outline>& scene) {
  std::vector<PointList> polygons;
  for (const Outline& outline : scene) {
    PointNode* points = nullptr;
    for (const Point3& p : outline) appendPoint(&points, p, 0, 0, 0);
    polygons.emplace_back(points);
  }
  return listOf(std::move(polygons));
}

// Prune, trim, merge and unite; null when pruning left nothing.
inline ContourList runUnionSteps(ContourList list) {
  ShadowEntry* entry = new ShadowEntry;
  entry->polygons = list.release();
  entry = pruneShadowPolygons(entry);
  if (entry == nullptr) return nullptr;
  ContourNode* head = trimOverlappingShadows(entry->polygons);
  head = mergeAdjacentShadows(head);
  head = uniteOverlappingShadows(head);
  entry->polygons = nullptr;
  freeShadowEntries(entry);
  return ContourList(head);
}

inline std::vector<Outline> outlinesOf(const ContourList& list) {
  std::vector<Outline> out;
  for (const ContourNode* c = list.get(); c != nullptr; c = c->next) out.push_back(outlineOf(c->head));
  return out;
}

}  // namespace trlv::test
