// TRLVOSTATEV: the demolition view (the current state), the reconstruction view (the project
// state) or both, by the layers VLSSOVRA.LST lists: turned on and off in model space, thawed
// and frozen in the current viewport of a layout.
#include <optional>
#include <string>
#include <vector>

#include "core/display/current_viewport.h"
#include "core/display/view_lists.h"
#include "core/floors/layer_walk.h"
#include "core/fullonly/full_command_handlers.h"
#include "edapi.h"
#include "utilities/fullonly/overlay/overlay_view_lists.h"

namespace trlv {
namespace {

enum class OverlayView { Both, Demolition, Reconstruction };

constexpr std::size_t kKeywordLength = 64;

// Nothing on cancel or error.
std::optional<OverlayView> askView() {
  acedInitGet(0, "Wrecking Rebuild");
  char keyword[kKeywordLength] = "";
  const int status =
      acedGetKword("\nModel you want visualize or Enter for both [Wrecking/Rebuild]:", keyword, sizeof keyword);
  if (status == RTNONE) return OverlayView::Both;
  if (status != RTNORM) return std::nullopt;
  return std::string(keyword) == "Wrecking" ? OverlayView::Demolition : OverlayView::Reconstruction;
}

// Whether the view shows the layers of the state.
bool shows(OverlayView view, OverlayState state) {
  switch (view) {
    case OverlayView::Both: return true;
    case OverlayView::Demolition: return state == OverlayState::Current;
    case OverlayView::Reconstruction: return state == OverlayState::Project;
  }
  return true;
}

void switchModelSpaceLayers(const std::vector<OverlayPattern>& patterns, OverlayView view) {
  for (const OverlayPattern& p : patterns)
    forEachLayer(AcDb::kForWrite, [&](AcDbLayerTableRecord& layer) {
      if (matchesNoCase(layer.name(), p.pattern)) layer.setIsOff(!shows(view, p.state));
    });
}

void switchViewportLayers(const std::vector<OverlayPattern>& patterns, OverlayView view) {
  AcDbObjectIdArray current, project;
  for (const OverlayPattern& p : patterns)
    forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
      if (matchesNoCase(layer.name(), p.pattern))
        (p.state == OverlayState::Current ? current : project).push_back(layer.objectId());
    });
  AcDbViewport* viewport = openCurrentViewport(AcDb::kForWrite);
  if (viewport == nullptr) return;
  // The lists hold only layer ids, which the viewport always takes.
  const bool showCurrent = shows(view, OverlayState::Current);
  const bool showProject = shows(view, OverlayState::Project);
  if (showCurrent) (void)viewport->thawLayersInViewport(current);
  if (showProject) (void)viewport->thawLayersInViewport(project);
  if (!showCurrent) (void)viewport->freezeLayersInViewport(current);
  if (!showProject) (void)viewport->freezeLayersInViewport(project);
  viewport->close();
}

}  // namespace

void cmd_OSTATEV() {
  if (paperSpaceCurrent()) {
    acutPrintf("\nThis command cannot be used in paper space");
    return;
  }
  const bool modelSpace = inModelSpace();
  const std::optional<OverlayView> view = askView();
  if (!view) return;
  const std::optional<std::vector<OverlayPattern>> patterns = readOverlayViewList();
  if (!patterns) {
    acutPrintf("\n%s:VLSSOVRA.LST\n", kFileNotFound);
    return;
  }
  if (modelSpace) {
    switchModelSpaceLayers(*patterns, *view);
  } else {
    switchViewportLayers(*patterns, *view);
  }
}

}  // namespace trlv
