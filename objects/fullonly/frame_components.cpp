// The labelled regions of a drawn elevation: each frame component label of the drawing whose
// region traces gives one component.
#include "adsapi.h"
#include "core/geometry/xdata_names.h"
#include "objects/fullonly/frame_label.h"
#include "objects/fullonly/opening_definition.h"

namespace trlv {
namespace {

void addComponent(CINFISSI& definition, const ads_name label) {
  const std::optional<LabelData> data = readLabelData(label);
  Point3 at;
  // A label without readable data or insertion point is passed over silently, as is one whose
  // region doesn't trace.
  if (!data || !readInsertionPoint(label, at)) return;
  // Flattened so that the trace starts in the plane z = 0 whatever the label's elevation.
  at.z = 0.0;
  PointList polygon(TraceRegionBoundary(definition, at, false));
  if (!polygon) return;
  FrameComponent component;
  component.polygon = std::move(polygon);
  component.layer = data->layer;
  component.thickness = data->thickness;
  component.distance = data->distance;
  // Added at the front, so the components, and with them the parameter numbers, run opposite to
  // the selection order.
  definition.components.push_front(std::move(component));
}

}  // namespace

void collectComponents(CINFISSI& definition) {
  xdata::registerApplication(xdata::kFrameComponentLabel);
  ResbufPtr filter(acutBuildList(-4, "<and", RTDXF0, "INSERT", -3, 1001, xdata::kFrameComponentLabel,
                                 -4, "and>", 0));
  ads_name set;
  // Without a match there is no selection set to free, and the component list stays as it was.
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return;
  ads_name label;
  for (int i = 0; acedSSName(set, i, label) == RTNORM; ++i) addComponent(definition, label);
  // AutoCAD allows only a limited number of open selection sets, so each one has to be released.
  acedSSFree(set);
}

}  // namespace trlv
