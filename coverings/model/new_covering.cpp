// Writing a covering made by a command through the covering model, and its hatch.
#include "coverings/model/new_covering.h"

#include <cstdio>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/points.h"
#include "core/layers/floor_layer_names.h"
#include "coverings/model/covering_model.h"
#include "utilities/hatch/hatch_engine.h"

namespace trlv {

namespace {

// Writes a covering as the INSERT of a block generated by the covering model, and lays its hatch
// from the same contours. The properties and a cleared copy of the contours go into a model, which
// makes the block and hands back the covering data. That data is linked onto the INSERT, so one
// entity carries both. The caller's contours are only read, and the layer names are made once the
// properties are in the model.
void fillModel(CFALDA& model, const NewCovering& covering, const ContourNode* contours) {
  model.layerPrefix = covering.layerPrefix;
  model.thickness = covering.thickness;
  model.slope = covering.slope;
  model.hideApproximationEdges = covering.hideApproximationEdges;
  model.floorLinked = covering.floorLinked;
  model.representation2d = covering.representation2d;
  model.oneFaceLayer = covering.oneFaceLayer;
  model.ignoreVariableHeightWalls = covering.ignoreVariableHeightWalls;
  model.zProfile = covering.zProfile;
  model.contours = clearedContours(contours).release();
  if (covering.zProfile) {
    model.makeProfileLayerNames();
  } else {
    model.makeLayerNames();
  }
}

}  // namespace

// Appends through a pointer to the last link, which keeps the contour order without a special case
// for the first one. Edge codes -1, 2, 0 become 0, 2, 0; null contours give an empty list.
ContourList clearedContours(const ContourNode* contours) {
  ContourNode* head = nullptr;
  ContourNode** tail = &head;
  for (const ContourNode* c = contours; c != nullptr; c = c->next) {
    PointNode* points = copyPointList(c->head);
    for (PointNode* v = points; v != nullptr; v = v->next) {
      if (v->edgeCode < 0) v->edgeCode = 0;
    }
    *tail = newContour(points);
    tail = &(*tail)->next;
  }
  return ContourList(head);
}

bool insertNewCovering(const NewCovering& covering, const ContourNode* contours, double elevation) {
  CFALDA model;
  fillModel(model, covering, contours);
  std::string blockName;
  ResbufPtr data = model.makeBlock(blockName, bridgeHoles(model.contours), elevation);
  if (!data) return false;
  std::string layer = model.layerPrefix;
  if (model.floorLinked) floorLayerName(layer, elevation);
  const ads_point at = {0.0, 0.0, elevation};
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, blockName.c_str(), 8, layer.c_str(), 10, at, 50, 0.0, 0));
  // The entity's own groups have to come first, so the covering data is linked behind the last of
  // them.
  resbuf* last = insert.get();
  while (last->rbnext != nullptr) last = last->rbnext;
  // Released here so that the joined chain has a single owner, insert, and is freed once.
  last->rbnext = data.release();
  return acdbEntMake(insert.get()) == RTNORM;
}

// A thickness of 20 at 60 degrees gives 40, as cos 60 is 0.5.
double verticalThickness(const NewCovering& covering) { return slopeLength(covering.thickness, covering.slope); }

void hatchNewCovering(const NewCovering& covering, const ContourNode* contours, const char* floorLayerFormat,
                      double elevation, double zOffset, HatchKind kind) {
  std::string layer = covering.layerPrefix;
  if (covering.floorLinked) {
    char name[300];
    std::snprintf(name, sizeof name, floorLayerFormat, covering.layerPrefix.c_str());
    layer = name;
    floorLayerName(layer, elevation);
  }
  ContourList cleared = clearedContours(contours);
  // A hatch the host refuses was reported by the hatching; the covering stays without one.
  (void)createHatch3D(cleared.get(), layer.c_str(), &covering.hatchAngle, &covering.hatchScale, &zOffset,
                      covering.hatchPattern.c_str(), kind);
}

}  // namespace trlv
