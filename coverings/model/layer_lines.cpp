// Lines on catalogue layers.
#include "coverings/model/layer_lines.h"

#include "core/geometry/host_points.h"
#include "core/geometry/host_services.h"
#include "core/layers/catalogue_layer.h"

namespace trlv {

std::string catalogueLayerName(std::string key, bool floorLayer, double elevation, bool viewMode) {
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // a missing catalogue makes the key the layer name
  makeCatalogueLayer(key, catalogue, floorLayer, elevation, viewMode, nullptr);
  return key;
}

bool makeLayerLine(const std::string& layer, const Point3& from, const Point3& to) {
  ads_point a, b;
  toAdsPoint(from, a);
  toAdsPoint(to, b);
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 62, 256, 39, 0.0, 10, a, 11, b, 0));
  return makeEntity(line.get());
}

}  // namespace trlv
