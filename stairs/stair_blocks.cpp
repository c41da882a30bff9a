// The stair's blocks: the arrival plan block, the main block with the start plan and the 3D
// model, the container of both, and the stair INSERT carrying the stair data.
#include <string>

#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/floor_layer_names.h"
#include "edapi.h"
#include "stairs/anonymous_block.h"
#include "stairs/stair_data.h"
#include "stairs/stair_faces.h"
#include "stairs/stair_generation.h"
#include "stairs/stair_geometry.h"
#include "stairs/stair_plan.h"

namespace trlv {

namespace {

// Builds a stair in the drawing as nested blocks and places one INSERT that carries its data.
// GenerateStairBlocks moves the stair's lists, makes the layers and plan curves, then closes the
// arrival block and the main block before it opens the container that refers to them by name. An
// empty block name stands for failure throughout. The CSCALA object is working storage: its lists,
// outlines, plans and layer names are changed on the way.
constexpr const char* kLayerCatalogueFile = "LAYERC.DEF";
constexpr int kPlanLayers[4] = {kLayerTreadLines, kLayerCutLines, kLayerPathLines, kLayerOutlines};

bool beginBlock() { return beginAnonymousBlock(kStairBlockFlags); }

std::string endBlock() { return endAnonymousBlock(); }

void writePlanCurves(const CSCALA& m, const StairPlanCurves& curves) {
  for (const StairPlanCurve& c : curves) {
    // The slot picks the layer, 1 to 4 mapping to kPlanLayers[0] to [3]; a curve with another slot
    // is not drawn.
    int slot = planCurveSlot(c.code);
    if (slot < 1 || slot > 4) continue;
    const char* layer = m.layers[static_cast<std::size_t>(kPlanLayers[slot - 1])].c_str();
    ResbufPtr e;
    // The code also picks the entity: above 10 a circle, 1 to 10 a line, otherwise an arc. For
    // circles p2.x is the radius, and for arcs p2 holds radius, start angle and end angle.
    if (c.code > 10) {
      e.reset(acutBuildList(RTDXF0, "CIRCLE", 8, layer, 10, &c.p1.x, 40, c.p2.x, 0));
    } else if (c.code > 0) {
      e.reset(acutBuildList(RTDXF0, "LINE", 8, layer, 10, &c.p1.x, 11, &c.p2.x, 0));
    } else {
      e.reset(acutBuildList(RTDXF0, "ARC", 8, layer, 10, &c.p1.x, 40, c.p2.x, 50, c.p2.y, 51, c.p2.z, 0));
    }
    (void)acdbEntMake(e.get());  // a refused curve leaves the rest of the plan as it is
  }
}

void makeStairLayers(CSCALA& m) {
  PXR_LAYERC catalogue;
  catalogue.load(kLayerCatalogueFile);
  for (int which : {kLayerTreads, kLayerRisers, kLayerStructure, kLayerTreadLines,
                    kLayerCutLines, kLayerPathLines, kLayerOutlines}) {
    if (which == kLayerRisers && m.structureKind == kOnlyTreads) continue;
    // The key is a copy; whatever name makeCatalogueLayer leaves in it becomes the stair's layer
    // name.
    std::string key = m.layers[static_cast<std::size_t>(which)];
    makeCatalogueLayer(key, catalogue, false, 0.0, true, nullptr);
    m.setLayer(which, key);
  }
}

void buildStructure(CSCALA& m) {
  switch (m.structureKind) {
    case kFilled:
      buildFilledStructure(m);
      break;
    case kSteps:
      buildStepStructure(m, false);
      buildSideFaces(m, false);
      break;
    case kFlight:
      buildFlightStructure(m);
      buildSideFaces(m, false);
      break;
    default:
      buildStepStructure(m, true);
      buildSideFaces(m, true);
      break;
  }
}

std::string mainBlock(CSCALA& m) {
  if (!beginBlock()) return {};
  writePlanCurves(m, m.startPlan);
  // The tread faces and the arrival edge use outlines built with the mitre flag when the nosing is
  // mitred.
  m.stepOutlines = buildStepOutlines(m, m.treads, m.nosingKind == kMitered, 0.0);
  writeOutlineFaces(m.stepOutlines, m.layers[kLayerTreads]);
  findArrivalEdge(m, m.stepOutlines, m.endFaceTop);
  buildNosings(m);
  // The structure needs the outlines without that flag, so they are rebuilt once the nosings are
  // done.
  if (m.nosingKind == kMitered) m.stepOutlines = buildStepOutlines(m, m.treads, false, 0.0);
  buildStructure(m);
  // The corners run top 0, top 1, bottom 1, bottom 0, going round the face so that its edges do
  // not cross.
  writeQuadFace(m.endFaceTop[0], m.endFaceTop[1], m.endFaceBottom[1], m.endFaceBottom[0],
                m.layers[kLayerStructure], 0);
  return endBlock();
}

bool insertInBlock(const std::string& block, const std::string& layer, const Point3& at) {
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, block.c_str(), 8, layer.c_str(), 10, &at.x, 50, 0.0, 0));
  return acdbEntMake(insert.get()) == RTNORM;
}

}  // namespace

bool GenerateStairBlocks(CSCALA& m, double rotation) {
  (void)rotation;  // the lists are in world orientation: the INSERT is never turned
  if (m.treads.empty()) return false;
  // A copy, because the first tread it is read from is itself moved below. The INSERT point and
  // the stair data still need the old position.
  const Point3 base{m.treads.front().P1.x, m.treads.front().P1.y, 0.0};
  translateElements(m.sideB, base.x, base.y);
  translateElements(m.sideA, base.x, base.y);
  translateElements(m.treads, base.x, base.y);
  m.stepOutlines = buildStepOutlines(m, m.treads, false, 0.0);
  makeStairLayers(m);
  // Emptied so that curves of an earlier run do not stay in the plans; whether arrivalPlan is
  // empty afterwards decides if it gets a block.
  m.startPlan.clear();
  m.arrivalPlan.clear();
  planCutLines(m);
  std::string arrival;
  if (!m.arrivalPlan.empty() && beginBlock()) {
    writePlanCurves(m, m.arrivalPlan);
    arrival = endBlock();
  }
  std::string main = mainBlock(m);
  // The order of the test matters: without a main block the container is not begun, so no
  // definition is left open.
  if (main.empty() || !beginBlock()) {
    acutPrintf("\nThe stair's block could not be made in the drawing");
    return false;
  }
  std::string startLayer = m.layers[kLayerBase], arrivalLayer = m.layers[kLayerBase];
  floorLayerName(startLayer, m.startElevation);
  floorLayerName(arrivalLayer, m.arrivalElevation);
  insertInBlock(main, startLayer, {0, 0, 0});
  // Heights in the container count from the start elevation. With a start at 300 and an arrival at
  // 600, the arrival plan sits at 300 inside, and the outer INSERT at 300 brings it to 600.
  if (!arrival.empty()) insertInBlock(arrival, arrivalLayer, {0, 0, m.arrivalElevation - m.startElevation});
  std::string container = endBlock();
  if (container.empty()) {
    acutPrintf("\nThe stair's block could not be made in the drawing");
    return false;
  }
  for (const char* app : {xdata::kStair, xdata::kHatchIslands, xdata::kDeductionPolygon,
                          xdata::kSlabHole, xdata::kStructurePlanes}) {
    // AutoCAD refuses extended data under an application name that is not registered, so this
    // comes before the INSERT is made.
    xdata::registerApplication(app);
  }
  Point3 at{base.x, base.y, m.startElevation};
  resbuf* data = WriteStairXData(m, base);
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, container.c_str(), 8, m.layers[kLayerBase].c_str(),
                                 10, &at.x, 50, 0.0, 0));
  // The stair data has to follow the INSERT's own groups, so it is hung on the last node. From
  // then on it belongs to the list that insert holds and must not be released separately.
  resbuf* tail = insert.get();
  while (tail->rbnext != nullptr) tail = tail->rbnext;
  tail->rbnext = data;
  if (acdbEntMake(insert.get()) == RTNORM) return true;
  acutPrintf("\nThe stair's block reference could not be made in the drawing");
  return false;
}

}  // namespace trlv
