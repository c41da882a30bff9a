// A room measured under the roof pitches: the calculator takes the pitches over its floor and,
// when it draws the triangles, the layers they go on.
#include "core/layers/catalogue_layer.h"
#include "core/layers/layer_catalogue.h"
#include "rooms/room_calculator.h"

namespace trlv {

void CCALCVANI::takeRoofPitches(RoofPitchList pitches) {
  roofPlanes = std::move(pitches);
  if (triangleFlag == 0) return;
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  // The keys stay the calculator's: the triangles name their layers from them. The maker
  // always answers true.
  std::string blockLayer = triangleBlockLayer;
  (void)makeCatalogueLayer(blockLayer, catalogue, true, floorElevation, false, nullptr);
  for (std::string layer : {triangleLineLayer, triangleCodeLayer, triangleTextLayer}) {
    (void)makeCatalogueLayer(layer, catalogue, false, 0.0, false, nullptr);
  }
}

}  // namespace trlv
