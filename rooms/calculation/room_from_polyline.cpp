// Measuring a room drawn as a closed polyline: the linked polyline found again by its
// handle, or one the user picks; its area less deductions and its perimeter.
#include "core/geometry/point_list.h"
#include "core/geometry/polyline_curves.h"
#include "edapi.h"
#include "objects/placement/entity_pick.h"
#include "rooms/calculation/entity_handles.h"
#include "rooms/calculation/polyline_measures.h"
#include "rooms/room_calculator.h"

namespace trlv {
namespace {

constexpr int kOutlineColour = 2;
constexpr int kPlotScaleChords = 0;

// The room's polyline: the linked one, or one picked. False, with the message, when the link
// is lost or the pick is no polyline; false silently when the pick is given up.
bool findRoomPolyline(const std::string& handle, ads_name polyline) {
  if (!handle.empty()) {
    if (acdbHandEnt(handle.c_str(), polyline) == RTNORM && measureLightweightPolyline(polyline)) return true;
    acutPrintf("I can't find anymore the polyline linked to the room label!");
    return false;
  }
  if (!pickEntity("\nSelect a closed polyline:", polyline)) return false;
  if (measureLightweightPolyline(polyline)) return true;
  acutPrintf("\nSelected object is not a valid polyline");
  return false;
}

}  // namespace

bool CCALCVANI::measurePolyline() {
  ads_name polyline;
  if (!findRoomPolyline(polylineHandle, polyline)) return false;
  polylineHandle = entityHandle(polyline);
  const PolylineMeasures measures = *measureLightweightPolyline(polyline);
  PointList outline(polylineToPolygon(polyline, measures.firstVertex, kPlotScaleChords));
  drawPolygon(outline.get(), kOutlineColour);
  polylineArea = measures.area - computeRoomDeductions(outline.get(), floorElevation);
  polylinePerimeter = measures.perimeter;
  if (!heightFromDefinition) takeAtticHeights(outline.get());
  return true;
}

void CCALCVANI::takePolylineMeasures() {
  windowsArea = openingsArea = plasterDeduction = 0.0;
  setNetArea(polylineArea);
  perimeter = polylinePerimeter;
}

}  // namespace trlv
