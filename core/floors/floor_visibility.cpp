// Floor visibility: the table rebuilt from the layers, floor layers frozen and thawed in
// model space, and per viewport in a layout.
#include <cmath>

#include "core/display/current_viewport.h"
#include "core/display/view_mode.h"
#include "core/floors/floor_table.h"
#include "core/floors/layer_walk.h"
#include "core/geometry/tolerance.h"
#include "core/layers/floor_layer_names.h"

namespace trlv {
namespace {

// A strict comparison within EPS lets an elevation computed or read from a layer name match the
// stored one, so 300 and 300.0 are the same floor.
bool sameFloorElevation(double a, double b) { return std::fabs(a - b) < EPS; }

// Whether the viewport shows a layer of each representation, as classifyViewLayer values.
constexpr int kHidden = 0;
constexpr int kShown = 1;

}  // namespace

// Every known floor starts hidden, and one unfrozen layer is enough to show it again, so a floor
// left without layers ends up hidden. Records are added for elevations the table lacks, but none
// are removed.
void TRLV_PIANI::rebuildFromLayers() {
  assertWriteEnabled();
  for (PX_PIANO& floor : m_floors) floor.visible = false;
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
    std::optional<LayerFloor> owner = floorOfLayer(layer.name());
    if (!owner || !owner->single()) return;
    if (PX_PIANO* floor = findFloor(owner->elevation)) {
      if (!layer.isFrozen()) floor->visible = true;
      return;
    }
    m_floors.push_back(PX_PIANO(owner->elevation, defaultFloorHeight()));
  });
}

// One shown layer makes the floor visible, and a floor without layers is not visible. The walk
// cannot be stopped early, so once the answer is known the remaining layers return at once.
bool TRLV_PIANI::isFloorVisible(bool global, double elevation) const {
  AcDbViewport* viewport = global ? nullptr : openCurrentViewport(AcDb::kForRead);
  if (!global && viewport == nullptr) return false;
  bool shown = false;
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
    if (shown) return;
    std::optional<LayerFloor> owner = floorOfLayer(layer.name());
    if (!owner || !owner->single() || !sameFloorElevation(owner->elevation, elevation)) return;
    shown = global ? !layer.isFrozen() : !viewport->isLayerFrozenInViewport(layer.objectId());
  });
  if (viewport != nullptr) viewport->close();
  return shown;
}

// Only the layers change, never the table. Layers of an elevation the table lacks keep their
// state.
void TRLV_PIANI::applyVisibility() const {
  forEachLayer(AcDb::kForWrite, [&](AcDbLayerTableRecord& layer) {
    std::optional<LayerFloor> owner = floorOfLayer(layer.name());
    if (!owner) return;
    const PX_PIANO* floor = findFloor(owner->elevation);
    if (floor == nullptr) return;
    // Freezing is refused only for the current layer, which then stays shown.
    (void)layer.setIsFrozen(!floor->visible);
  });
}

// The visible flags stay as they are, so applyVisibility can freeze the hidden floors again
// afterwards.
void TRLV_PIANI::thawFloorLayers() const {
  forEachLayer(AcDb::kForWrite, [&](AcDbLayerTableRecord& layer) {
    if (floorOfLayer(layer.name())) (void)layer.setIsFrozen(false);  // thawing cannot fail
  });
}

void PX_PIANO::applyViewportVisibility(const TRLV_PIANI& table) const {
  if (paperSpaceCurrent()) return;
  bool shows2d = false;
  bool shows3d = false;
  // Hiding takes every representation, so the viewport is asked only when the floor is to be
  // shown.
  if (visible) viewportRepresentations(shows2d, shows3d);
  AcDbObjectIdArray layersToChange;
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
    const std::string& name = layer.name();
    double listedAt = 0.0;
    int count = 0;
    // Hiding this floor must not hide a layer that other floors list too.
    if (table.findFloorOfLayer(name, listedAt, count) && !visible && count > 1) return;
    double suffixElevation = 0.0;
    // A layer belongs to the floor by being listed, as FURNITURE.300 may be, or by the elevation
    // in its name.
    bool ours = hasLayer(name) || (layerFloorElevation(name, suffixElevation) &&
                                   sameFloorElevation(suffixElevation, elevation));
    if (!ours) return;
    // A shown floor thaws only the layers of representations the viewport displays; the others
    // stay as they are.
    if (visible &&
        classifyViewLayer(name, shows2d ? kShown : kHidden, shows3d ? kShown : kHidden) == kHidden)
      return;
    layersToChange.push_back(layer.objectId());
  });
  AcDbViewport* viewport = openCurrentViewport(AcDb::kForWrite);
  if (viewport == nullptr) return;
  // The list holds only layer ids: the viewport takes them all.
  (void)(visible ? viewport->thawLayersInViewport(layersToChange)
                 : viewport->freezeLayersInViewport(layersToChange));
  viewport->close();
}

}  // namespace trlv
