// What a room's area loses and what the objects on its slabs add to its openings: polylines
// marked deductible, pillars and stairs inside it; windows and vents standing on slabs.
#include <algorithm>

#include "coverings/slabs/slab_holes.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/polyline_curves.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/records/setup_record.h"
#include "objects/object_context.h"
#include "rooms/calculation/polyline_measures.h"
#include "rooms/calculation/room_outline.h"
#include "rooms/room_calculator.h"
#include "walls/model/face_walks.h"

namespace trlv {
namespace {

constexpr int kStairDeductionIndex = 176;   // SETCOM_DETSCAINT
constexpr int kPillarDeductionIndex = 177;  // SETCOM_DETPILINT
constexpr int kDeductionColour = 5;
constexpr int kPolygonArcDivisions = 0;  // arcs by chords of the plot scale
constexpr int kWindowAreaParameter = 11015;
constexpr int kVentilationAreaParameter = 11016;

// Drops the entities inserted inside the outline.
void dropInside(EntityList& entities, PointNode* outline, int boundaryMode) {
  std::erase_if(entities, [&](const EntityRef& e) { return insertedInside(e.name, outline, boundaryMode); });
}

// The stair's outline: every point of its deduction data at the stair's floor elevation.
PointList stairOutline(const ads_name stair) {
  double elevation = 0.0;
  entityFloorElevation(stair, elevation, nullptr, true);
  ResbufPtr data = getAppXData(stair, xdata::kDeductionPolygon);
  const resbuf* app = findXDataApp(data.get(), xdata::kDeductionPolygon);
  PointNode* outline = nullptr;
  for (const resbuf* g = app != nullptr ? app->rbnext : nullptr; g != nullptr && g->restype != 1001; g = g->rbnext) {
    if (g->restype != 1011) continue;
    Point3 p = groupPoint(g);
    p.z = elevation;
    appendPoint(&outline, p, kEdgeStraight, 0, 0);
  }
  return PointList(outline);
}

// Adds the area of the outline (nothing for a degenerate one) and outlines it.
double deductOutline(PointNode* outline) {
  if (outline == nullptr) return 0.0;
  const double area = polygonArea(outline);
  if (area <= 0.0) return 0.0;
  drawPolygon(outline, kDeductionColour);
  return area;
}

// The marked polylines wholly inside the room, with the pillars and stairs inside them taken
// out of their lists so that they are not deducted again.
double deductMarkedPolylines(PointNode* room, EntityList& pillars, EntityList& stairs) {
  double total = 0.0;
  for (const EntityRef& e : entitiesCarrying(xdata::kRoomDeduction)) {
    auto measures = measureLightweightPolyline(e.name);
    if (!measures || measures->vertices < 3) continue;
    PointList outline(polylineToPolygon(e.name, measures->firstVertex, kPolygonArcDivisions));
    if (!outline || !allInside(outline.get(), room, kBoundaryRayTest)) continue;
    total += measures->area;
    drawPolygon(outline.get(), kDeductionColour);
    dropInside(pillars, outline.get(), kBoundaryRayTest);
    dropInside(stairs, outline.get(), kBoundaryOnIsTwo);
  }
  return total;
}

}  // namespace

double computeRoomDeductions(PointNode* polygon, double floorElevation) {
  EntityList pillars, stairs;
  if (setupInt(kPillarDeductionIndex) != 0) {
    pillars = onFloorWithin(entitiesCarrying(xdata::kPillarOutline), floorElevation, false);
  }
  if (setupInt(kStairDeductionIndex) != 0) {
    stairs = onFloorWithin(entitiesCarrying(xdata::kDeductionPolygon), floorElevation, true);
  }
  double total = deductMarkedPolylines(polygon, pillars, stairs);
  for (const EntityRef& stair : stairs) {
    if (insertedInside(stair.name, polygon, kBoundaryOnIsTwo)) total += deductOutline(stairOutline(stair.name).get());
  }
  for (const EntityRef& pillar : pillars) {
    if (!insertedInside(pillar.name, polygon, kBoundaryRayTest)) continue;
    total += deductOutline(PointList(readPillarOutline(pillar.name)).get());
  }
  return total;
}

void sumSlabOpeningAreas(PointNode* polygon, double floorElevation, double& windows,
                         double& ventilation) {
  windows = ventilation = 0.0;
  for (const EntityRef& e : onFloorWithin(entitiesCarrying(xdata::kSlabHole, "INSERT"), floorElevation, false)) {
    if (getParametricTypeCode(e.name) != kOnSlabWithHole) continue;
    ResbufPtr hole = getAppXData(e.name, xdata::kSlabHole);
    PointList outline(readHolePolygon(findXDataApp(hole.get(), xdata::kSlabHole), nullptr));
    if (!outline || !allInside(outline.get(), polygon, kBoundaryOnIsTwo)) continue;
    ResbufPtr values = getAppXData(e.name, xdata::kTypeValues);
    const resbuf* app = findXDataApp(values.get(), xdata::kTypeValues);
    for (const resbuf* n = app != nullptr ? app->rbnext : nullptr; n != nullptr && n->restype != 1001 && n->rbnext != nullptr;
         n = n->rbnext->rbnext) {
      const resbuf* value = n->rbnext;
      if (n->restype != 1070 || value->restype != 1040) continue;
      if (n->resval.rint == kWindowAreaParameter) windows += value->resval.rreal;
      if (n->resval.rint == kVentilationAreaParameter) ventilation += value->resval.rreal;
    }
  }
}

}  // namespace trlv
