// The layers of a covering's faces and 2D outline, named from its prefix and made from the
// layer catalogue.
#include <strings.h>

#include "core/layers/catalogue_layer.h"
#include "coverings/model/covering_model.h"

namespace trlv {
namespace {

// The key becomes the catalogue's layer name, made when the drawing lacks it, off when the
// current view mode hides it.
void makeLayer(std::string& key, const PXR_LAYERC& catalogue) {
  makeCatalogueLayer(key, catalogue, false, 0.0, true, nullptr);
}

PXR_LAYERC loadCatalogue() {
  PXR_LAYERC catalogue;
  catalogue.load(kLayerCatalogueFile);  // a missing catalogue makes each key its own layer
  return catalogue;
}

}  // namespace

void CFALDA::makeLayerNames() {
  if (oneFaceLayer) {
    sideLayer = topLayer = bottomLayer = "3D" + layerPrefix;
  } else {
    sideLayer = "3D" + layerPrefix + "_S";
    topLayer = "3D" + layerPrefix + "_T";
    bottomLayer = "3D" + layerPrefix + "_B";
  }
  layer2d = "2D" + layerPrefix;
  const PXR_LAYERC catalogue = loadCatalogue();
  makeLayer(sideLayer, catalogue);
  makeLayer(topLayer, catalogue);
  makeLayer(bottomLayer, catalogue);
  if (representation2d) makeLayer(layer2d, catalogue);
}

void CFALDA::makeProfileLayerNames() {
  const bool named3d = layerPrefix.size() >= 2 && strncasecmp(layerPrefix.c_str(), "3D", 2) == 0;
  layer2d = "2D" + (named3d ? layerPrefix.substr(2) : layerPrefix);
  const PXR_LAYERC catalogue = loadCatalogue();
  std::string faces = layerPrefix;
  makeLayer(faces, catalogue);
  sideLayer = topLayer = bottomLayer = faces;
  if (representation2d) makeLayer(layer2d, catalogue);
}

}  // namespace trlv
