// The pick of a slab edge.
#include "coverings/editing/covering_edge_pick.h"

#include "core/geometry/polygon_orientation.h"
#include "core/geometry/xdata_names.h"
#include "coverings/girders/girder_footprint.h"
#include "coverings/model/application_entities.h"
#include "coverings/model/covering_model.h"
#include "coverings/model/hatch_covering.h"
#include "docapi.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr int kPickMissed = 7;  // ERRNO after a pick that found nothing

// Tells a pick on empty space from the other causes of RTERROR, so it means something only
// directly after an acedEntSel that returned RTERROR.
bool pickMissed() {
  resbuf value{};
  return acedGetVar("ERRNO", &value) == RTNORM && value.resval.rint == kPickMissed;
}

// Covering data whose flags word (0 when an older release wrote none) marks no Z-profile.
bool isSlab(const ads_name entity) {
  const resbuf* app = nullptr;
  ResbufPtr data = applicationData(entity, xdata::kCovering, app);
  return data != nullptr && app != nullptr && storedCoveringFlags(app).value_or(0) <= kLargestSlabFlags;
}

}  // namespace

int pickSlab(const char* prompt, const char* keywords, ads_name entity, ads_point picked) {
  for (;;) {
    // Keywords hold for the next input call only, so they are set again on each round of the loop.
    acedInitGet(0, keywords);
    const int status = acedEntSel(prompt, entity, picked);
    // Only a miss asks again; any other RTERROR falls through to the next line and ends the prompt
    // with that status.
    if (status == RTERROR && pickMissed()) continue;
    if (status != RTNORM) return status;
    leadHatchToCovering(entity);
    if (isSlab(entity)) return RTNORM;
    acutPrintf("%s", kNotASlab);
  }
}

void flatten(PointNode* polygon) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) p->point.z = 0.0;
}

SlabEdgeResult findSlabEdge(const ads_name slab, const ads_point picked, SlabEdge& edge) {
  // The edge keeps ownership of the contour, so the start node found below stays valid until this
  // function returns. It is replaced even when the lookup then fails.
  edge.contour.reset(orientPolygon(1, readSlabVertices(slab), nullptr));
  if (!edge.plane.of(edge.contour.get())) return SlabEdgeResult::NoPlane;
  ads_point snapped;
  if (acedOsnap(picked, "_NEAR", snapped) != RTNORM) return SlabEdgeResult::NotOnEdge;
  // The snap may land on any height of the covering, so its z is dropped and taken from the soffit
  // plane, where the contour's edges lie.
  const Point3 onSoffit = {snapped[0], snapped[1], edge.plane.heightAt(snapped[0], snapped[1])};
  const PointNode* start = edgeHolding(edge.contour.get(), onSoffit);
  if (start == nullptr) return SlabEdgeResult::NotOnEdge;
  const Point3& a = start->point;
  const Point3& b = nextVertex(edge.contour.get(), start)->point;
  edge.start = {a.x, a.y, 0.0};
  edge.end = {b.x, b.y, 0.0};
  return SlabEdgeResult::Found;
}

// Any result but NoPlane gives kNotOnEdge, Found included, so ask for the message only after a
// failure.
const char* slabEdgeMessage(SlabEdgeResult result) {
  return result == SlabEdgeResult::NoPlane ? kNotASlab : kNotOnEdge;
}

}  // namespace trlv
