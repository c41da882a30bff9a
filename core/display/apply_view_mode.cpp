// Showing the representations of a display mode.
#include "adsapi.h"
#include "core/display/current_viewport.h"
#include "core/display/view_lists.h"
#include "core/display/view_mode.h"
#include "core/floors/floor_table.h"
#include "core/floors/layer_walk.h"
#include "core/layers/floor_layer_names.h"
#include "edapi.h"

namespace trlv {
namespace {

// In a layout: false for the floor layer of a floor hidden in the current viewport. A layer
// that a floor lists, or that is no floor layer, always takes the mode.
bool takesViewportMode(const TRLV_PIANI* floors, const std::string& layer) {
  if (floors == nullptr) return true;
  double elevation = 0.0;
  int count = 0;
  if (floors->findFloorOfLayer(layer, elevation, count)) return true;
  if (!layerFloorElevation(layer, elevation)) return true;
  return floors->isFloorVisible(false, elevation);
}

}  // namespace

void collectViewModeLayers(AcDbObjectIdArray& ids, const std::string& pattern, bool modelSpace,
                           bool show) {
  if (modelSpace) {
    forEachLayer(AcDb::kForWrite, [&](AcDbLayerTableRecord& layer) {
      if (matchesNoCase(layer.name(), pattern)) layer.setIsOff(!show);
    });
    return;
  }
  TRLV_PIANI* floors = openFloors(false);
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
    if (!matchesNoCase(layer.name(), pattern)) return;
    if (takesViewportMode(floors, layer.name())) ids.push_back(layer.objectId());
  });
  if (floors != nullptr) floors->close();
}

void applyViewMode(bool modelSpace, int mode) {
  if (paperSpaceCurrent()) return;
  std::optional<ViewLists> lists = readViewLists();
  if (!lists) {
    acutPrintf("\n%s:VXD.LST\n", kFileNotFound);
    return;
  }
  if (!lists->hasV2d) return;
  AcDbObjectIdArray shown;
  AcDbObjectIdArray hidden;
  bool show2d = mode == kViewMode2d || mode == kViewModeBoth;
  bool show3d = mode == kViewMode3d || mode == kViewModeBoth;
  for (const std::string& pattern : lists->patterns2d)
    collectViewModeLayers(show2d ? shown : hidden, pattern, modelSpace, show2d);
  for (const std::string& pattern : lists->patterns3d)
    collectViewModeLayers(show3d ? shown : hidden, pattern, modelSpace, show3d);
  if (modelSpace || !lists->ended) return;
  AcDbViewport* viewport = openCurrentViewport(AcDb::kForWrite);
  if (viewport == nullptr) return;
  // Both lists hold only layer ids: the viewport takes them all.
  (void)viewport->thawLayersInViewport(shown);
  (void)viewport->freezeLayersInViewport(hidden);
  viewport->close();
}

}  // namespace trlv
