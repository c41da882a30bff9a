// Lines of the wall commands.
#include "walls/drawing/wall_lines.h"

#include "core/geometry/host_services.h"
#include "core/layers/catalogue_layer.h"

namespace trlv {

std::string floorWallLayer(std::string key, const PXR_LAYERC& catalogue, double elevation) {
  // The call turns the key into the floor layer's name, which is why the key is taken by value.
  makeCatalogueLayer(key, catalogue, true, elevation, true, nullptr);
  return key;
}

bool makeWallLine(const ads_point from, const ads_point to, const std::string& layer, resbuf* xdata) {
  ResbufPtr owned(xdata);
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 62, 256, 39, 0.0, 10, from, 11, to, 0));
  resbuf* tail = line.get();
  while (tail->rbnext != nullptr) tail = tail->rbnext;
  // The list now frees the extended data with its own nodes; without release() both owners would
  // free it.
  tail->rbnext = owned.release();
  return makeEntity(line.get());
}

}  // namespace trlv
