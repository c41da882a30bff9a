// Rebuilding a covering INSERT in place: new contours, a new block, the reference moved onto
// it with the new data, and its hatch made again.
#include "core/geometry/bridge_holes.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/layers/floor_layer_names.h"
#include "coverings/model/covering_model.h"
#include "utilities/hatch/hatch_engine.h"

namespace trlv {
namespace {

// Copies of the contours, point, code and contour number of every vertex; codes below 0
// (marked invisible during input) become 0 in the source and in the copy.
ContourNode* clearedCopy(ContourNode* source) {
  ContourNode* head = nullptr;
  ContourNode** tail = &head;
  for (ContourNode* c = source; c != nullptr; c = c->next) {
    PointNode* points = nullptr;
    for (PointNode* p = c->head; p != nullptr; p = p->next) {
      if (p->edgeCode < 0) p->edgeCode = 0;
      appendPoint(&points, p->point, p->edgeCode, 0, p->contourIndex);
    }
    *tail = newContour(points);
    tail = &(*tail)->next;
  }
  return head;
}

// Each scale factor the reference lists becomes 1.
void resetScales(resbuf* list) {
  for (int code = 41; code <= 43; ++code) {
    if (resbuf* scale = findGroup(list, code)) scale->resval.rreal = 1.0;
  }
}

}  // namespace

bool CFALDA::update(const ads_name entity, double elevation, ContourNode* newContours) {
  if (newContours != nullptr) {
    freeContours(contours);
    contours = clearedCopy(newContours);
  }
  std::string blockName;
  ResbufPtr chain = makeBlock(blockName, bridgeHoles(contours), elevation);
  if (!chain) return false;
  ResbufPtr list(acdbEntGet(entity));
  if (!list) return true;  // a name that names nothing: the new block stays unreferenced
  std::string layer = layerPrefix;
  if (floorLinked) floorLayerName(layer, elevation);
  resbuf* head = replaceGroup(list.release(), 2, blockName.c_str());
  head = replaceGroup(head, 8, layer.c_str());
  list.reset(head);
  const ads_point base = {0.0, 0.0, elevation};
  setPointGroup(list.get(), 10, base);
  setRealGroup(list.get(), 50, 0.0);
  resetScales(list.get());
  appendList(list.get(), std::move(chain));
  // The list is the reference's own with its block, layer and placement changed: the host
  // takes it, and a refusal would leave the covering as it was.
  acdbEntMod(list.get());
  if (hatchKind != 0) {
    const double offset = verticalThickness();
    // The old hatch goes only once a new one lies on the covering: a pattern the host finds
    // too tight for the scale must not leave the covering without its hatch.
    if (createHatch3D(contours, hatchLayer.c_str(), &hatchAngle, &hatchScale, &offset,
                      hatchPattern.c_str(), static_cast<HatchKind>(hatchKind))) {
      acdbEntDel(hatchEntity);
    }
  }
  return true;
}

}  // namespace trlv
