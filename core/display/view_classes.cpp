// Which representation a layer belongs to, and which ones the current viewport shows.
#include "adsapi.h"
#include "core/display/current_viewport.h"
#include "core/display/view_lists.h"
#include "core/display/view_mode.h"
#include "core/floors/layer_walk.h"
#include "core/layers/floor_layer_names.h"
#include "edapi.h"

namespace trlv {
namespace {

bool matchesAny(const std::string& name, const std::vector<std::string>& patterns) {
  for (const std::string& pattern : patterns) {
    if (acutWcMatch(name.c_str(), pattern.c_str()) == RTNORM) return true;
  }
  return false;
}

}  // namespace

void viewportRepresentations(bool& shows2d, bool& shows3d) {
  shows2d = false;
  shows3d = false;
  std::optional<ViewLists> lists = readViewLists();
  if (!lists) {
    acutPrintf("\n%s:VXD.LST", kFileNotFound);
    return;
  }
  AcDbViewport* viewport = openCurrentViewport(AcDb::kForRead);
  if (viewport == nullptr) return;
  // The file is read again for each layer: one without its END line ends the walk at the
  // first layer it is read for.
  bool walkEnded = false;
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
    double elevation = 0.0;
    if (walkEnded || layerFloorElevation(layer.name(), elevation)) return;
    bool shown = !viewport->isLayerFrozenInViewport(layer.objectId());
    if (shown && matchesAny(layer.name(), lists->patterns2d)) shows2d = true;
    if (shown && matchesAny(layer.name(), lists->patterns3d)) shows3d = true;
    walkEnded = !lists->ended || (shows2d && shows3d);
  });
  viewport->close();
}

int classifyViewLayer(std::string_view layer, int value2d, int value3d) {
  std::optional<ViewLists> lists = readViewLists();
  if (!lists) {
    acutPrintf("\n%s:VXD.LST", kFileNotFound);
    return -1;
  }
  std::string name(layer);
  if (matchesAny(name, lists->patterns2d)) return value2d;
  if (matchesAny(name, lists->patterns3d)) return value3d;
  return -1;
}

}  // namespace trlv
