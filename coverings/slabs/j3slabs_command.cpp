// The command J3SLABS: two slabs made to meet a destination slab, which gets the opening
// where they meet. Every check is made and every outline computed before any slab is
// rebuilt, so that a failure leaves the three slabs as they were.
#include <cstring>

#include "core/commands/command_handlers.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/entity_access.h"
#include "coverings/editing/covering_edge_pick.h"
#include "coverings/model/covering_model.h"
#include "coverings/slabs/slab_casting.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr const char* kDestinationPrompt = "\nSelect the destination roof slab:";
constexpr const char* kEdgePrompts[2] = {"\nSelect the edge of the first slab you want to cast:",
                                         "\nSelect the edge of the second slab you want to cast:"};

bool sameName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

// The pick point snapped to the slab and put on its soffit plane, when it snaps.
Point3 onSoffit(const ads_name slab, const ads_point picked) {
  ads_point snapped;
  Point3 at = {picked[0], picked[1], picked[2]};
  if (acedOsnap(picked, "_NEAR", snapped) != RTNORM) return at;
  at = {snapped[0], snapped[1], snapped[2]};
  PointList vertices(readSlabVertices(slab));
  SlabPlane plane;
  if (plane.of(vertices.get())) at.z = plane.heightAt(at.x, at.y);
  return at;
}

// The slab of each edge prompt, neither the destination nor the first twice; false on cancel.
bool pickCastSlab(int index, const ads_name destination, const CastSlab* first, CastSlab& slab) {
  for (;;) {
    ads_point picked;
    if (pickSlab(kEdgePrompts[index], nullptr, slab.entity, picked) != RTNORM) return false;
    if (sameName(slab.entity, destination)) {
      acutPrintf("\nYou cannot cast the destination slab");
    } else if (first != nullptr && sameName(slab.entity, first->entity)) {
      acutPrintf("\nYou cannot select the first slab twice");
    } else {
      slab.pick = onSoffit(slab.entity, picked);
      highlightEntity(slab.entity, false);
      return true;
    }
  }
}

bool pickSlabs(ads_name destination, CastSlab slabs[2]) {
  ads_point picked;
  if (pickSlab(kDestinationPrompt, nullptr, destination, picked) != RTNORM) return false;
  highlightEntity(destination, false);
  const bool picked2 = pickCastSlab(0, destination, nullptr, slabs[0]) && pickCastSlab(1, destination, &slabs[0], slabs[1]);
  highlightEntity(destination, true);
  for (int i = 0; i < 2; ++i) {
    if (slabs[i].entity[0] != 0) highlightEntity(slabs[i].entity, true);
  }
  return picked2;
}

// Rebuilds the covering in place with the contours (owned by the caller).
void rebuild(CFALDA& covering, const ads_name entity, double elevation, ContourNode* contours) {
  covering.makeLayerNames();
  // A user break leaves that slab as it was; the others are rebuilt all the same.
  (void)covering.update(entity, elevation, contours);
}

// A cast slab's contours: its moved outer vertices, all edges visible, then its holes.
ContourList castContours(const CFALDA& covering, const CastSlab& slab) {
  ContourList contours(newContour(copyPointList(slab.vertices.get())));
  for (PointNode* p = contours->head; p != nullptr; p = p->next) p->edgeCode = kEdgeStraight;
  ContourNode* tail = contours.get();
  for (const ContourNode* c = covering.contours != nullptr ? covering.contours->next : nullptr; c != nullptr;
       c = c->next) {
    tail->next = newContour(copyPointList(c->head));
    tail = tail->next;
  }
  return contours;
}

}  // namespace

void cmd_J3SLABS() {
  ads_name destination;
  CastSlab slabs[2];
  if (!pickSlabs(destination, slabs)) return;
  PointList outline(readSlabVertices(destination));
  CFALDA target;
  double targetElevation = 0.0;
  CastFailure failure = CastFailure::None;
  for (CastSlab& slab : slabs) {
    if (failure == CastFailure::None) failure = castSlab(slab, destination, outline.get());
  }
  if (failure == CastFailure::None && !target.readXdata(destination, targetElevation)) failure = CastFailure::Impossible;
  if (failure == CastFailure::None) failure = openDestination(slabs, outline.get(), target.contours);
  if (failure != CastFailure::None) {
    acutPrintf("%s", castFailureMessage(failure));
    return;
  }
  for (CastSlab& slab : slabs) {
    CFALDA cast;
    double elevation = 0.0;
    if (!cast.readXdata(slab.entity, elevation)) continue;  // read when picked: still there
    ContourList contours = castContours(cast, slab);
    rebuild(cast, slab.entity, elevation, contours.get());
  }
  rebuild(target, destination, targetElevation, nullptr);
}

}  // namespace trlv
