// The 3D hatch and the floor hatch.
#include "utilities/hatch/hatch_engine.h"

#include <string>

#include "core/geometry/layer_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/floor_layer_names.h"
#include "utilities/hatch/hatch_plane.h"
#include "utilities/hatch/hatch_xdata.h"

namespace trlv {
namespace {

// The catalogue key of a plain key for the kind.
std::string keyForKind(const char* key, HatchKind kind) {
  switch (kind) {
    case kHatchRoofPitch:
    case kHatchSlab:
      return std::string("3D") + key + "_H";
    case kHatchProfile:
      return std::string(key) + "_H";
    default:
      return key;
  }
}

// The layer of the hatch, made when missing: a floor layer name stands for its base key on
// the floor of its elevation; any other text is a key turned as the kind says.
std::string hatchLayer(const char* layer, HatchKind kind) {
  std::string key;
  double elevation = 0.0;
  const bool floorLayer = layerBaseName(layer, key);
  if (floorLayer) {
    layerFloorElevation(layer, elevation);
  } else {
    key = keyForKind(layer, kind);
  }
  PXR_LAYERC catalogue;
  catalogue.load(kLayerCatalogueFile);  // a missing catalogue makes the key the layer name
  makeCatalogueLayer(key, catalogue, floorLayer, elevation, true, nullptr);
  return key;
}

// Attaches the hatch data to the hatch not yet in the drawing.
bool tagHatch(AcDbHatch& hatch, const HatchTag& tag, const ContourNode* loops, double elevation) {
  registerHatchApplication();
  ResbufPtr data = hatchXData(tag, loops, elevation, false);
  return hatch.setXData(data.get()) == Acad::eOk;
}

// Appends the hatch to model space, which then owns it; a refused one is dropped.
bool appendHatch(std::unique_ptr<AcDbHatch> hatch) {
  AcDbObjectId id;
  if (appendToModelSpace(hatch.get(), id) != Acad::eOk) return false;
  hatch.release();
  return true;
}

}  // namespace

bool createHatch3D(const ContourNode* loops, const char* layer, const double* angle,
                   const double* scale, const double* elevation, const char* pattern,
                   HatchKind kind) {
  HatchPlane plane;
  if (!usableBoundary(loops) || !hatchPlane(loops, *elevation, 0.0, plane)) return false;
  const std::string layerName = hatchLayer(layer, kind);
  std::unique_ptr<AcDbHatch> hatch = newPatternHatch(layerName.c_str(), *angle, *scale, pattern);
  if (!hatch || !addHatchLoops(*hatch, loops, plane.inverse, *elevation)) return false;
  if (!evaluatePatternHatch(*hatch)) return false;
  hatch->transformBy(plane.matrix);
  if (kind != kHatchFree) {
    HatchTag tag{kind, *scale, *angle, pattern, plane.a, plane.b, plane.c, layer, 0.0};
    if (!tagHatch(*hatch, tag, loops, *elevation)) return false;
  }
  return appendHatch(std::move(hatch));
}

void createFloorHatch(const ContourNode* loops, const char* layer, const double* angle,
                      const double* scale, const char* pattern) {
  if (loops == nullptr || countNodes(loops->head) < 3) return;
  std::unique_ptr<AcDbHatch> hatch = newPatternHatch(layer, *angle, *scale, pattern);
  const double z = loops->head->point.z;
  // The plan is the plane: the loops keep their x and y.
  if (!hatch || !addHatchLoops(*hatch, loops, AcGeMatrix3d(), 0.0)) return;
  hatch->setElevation(z);
  if (!evaluatePatternHatch(*hatch)) return;
  (void)appendHatch(std::move(hatch));  // a flat hatch the drawing refuses is simply not made
}

}  // namespace trlv
