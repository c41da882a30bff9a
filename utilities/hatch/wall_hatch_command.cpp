// TRLVHWALL: the face of a picked wall line or arc hatched between the bottom and the top
// heights, less its openings, as wall-face hatch blocks: in the face's plane for a straight
// wall, as flat facets along the arc for a curved one; with the variable height the top
// follows the coverings over the wall.
#include <cmath>
#include <memory>
#include <string>

#include "adsgeom.h"
#include "core/commands/command_handlers.h"
#include "core/geometry/points.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/wall_entity.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/layer_catalogue.h"
#include "core/records/scale_table.h"
#include "edapi.h"
#include "utilities/common/picks.h"
#include "utilities/common/selection_set.h"
#include "utilities/faces/floor_walls_services.h"
#include "utilities/hatch/hatch_engine.h"
#include "utilities/hatch/wall_face_tops.h"
#include "utilities/hatch/wall_hatch_dialog.h"

namespace trlv {
namespace {

constexpr const char* kHatchKey = "3DWALLS_H";
constexpr const char* kNoCoverings = "\nIn the drawing there are not valid covering slabs";
constexpr int kChordValue = 0;     // the plot scale's chord length of curves
constexpr int kPatternScale = 6;   // the plot scale's wall hatch pattern scale
constexpr double kQuarterPi = 0.78539816339744830962;
constexpr double kCrossingReach = 0.1;  // of the largest wall thickness, around the pick

struct PickedWall {
  ads_name entity = {0, 0};
  double elevation = 0.0;
};

bool acceptWall(const ads_name entity, PickedWall& wall) {
  if (!checkWallEntity(entity, "LINE", false, wall.elevation, false, false) &&
      !checkWallEntity(entity, "ARC", false, wall.elevation, false, false))
    return false;
  wall.entity[0] = entity[0];
  wall.entity[1] = entity[1];
  return true;
}

// The first wall line or arc of a small crossing window around the pick.
bool wallBesidePick(const ads_point pick, double reach, PickedWall& wall) {
  ads_point a, b;
  acutPolar(pick, 3.0 * kQuarterPi, reach, a);
  acutPolar(pick, -kQuarterPi, reach, b);
  SelectionSet near;
  if (acedSSGet("C", a, b, nullptr, near.fill()) != RTNORM) return false;
  near.held();
  ads_name entity;
  for (std::int32_t i = 0; near.at(i, entity); ++i) {
    if (acceptWall(entity, wall)) return true;
  }
  return false;
}

enum class Pick { Wall, NotAWall, End };

Pick pickWall(double thickness, PickedWall& wall) {
  PickedEntity picked;
  if (pickEntity("\nSelect a line or arc of the wall face to hatch:", PickMode::TopLevel, picked) != PickOutcome::Picked)
    return Pick::End;
  if (acceptWall(picked.name, wall) || wallBesidePick(picked.point, kCrossingReach * thickness, wall)) return Pick::Wall;
  acutPrintf("\nThe selected object is not a line or arc representing a wall");
  return Pick::NotAWall;
}

struct Hatching {
  WallHatchSettings settings;
  std::string floorLayer;
  double elevation = 0.0;
};

void hatchStraightFace(HatchedWallFace& face, const Hatching& h, const CoveringWalk* coverings) {
  if (samePoint(face.start, face.end, true)) return;
  const double bottom = h.settings.bottom, top = h.settings.top;
  PointNode* polygon = nullptr;
  appendPoint(&polygon, {face.start.x, face.start.y, face.start.z + bottom}, 0, 0, 0);
  appendPoint(&polygon, {face.end.x, face.end.y, face.end.z + bottom}, 0, 0, 0);
  if (coverings != nullptr) {
    const Point3 segment[2] = {face.start, face.end};
    polygon = wallTopAlongCoverings(segment, h.elevation + top, *coverings, polygon);
  } else {
    appendPoint(&polygon, {face.end.x, face.end.y, face.end.z + top}, 0, 0, 0);
    appendPoint(&polygon, {face.start.x, face.start.y, face.start.z + top}, 0, 0, 0);
  }
  const double scale = getScaleValue(kPatternScale);
  for (ContourList& loops : straightFacePieces(face, PointList(polygon)))
    createWallHatchBlock(loops.get(), h.floorLayer.c_str(), &h.settings.angle, &scale, h.settings.pattern.c_str(), nullptr);
}

// Hatches the picked wall's face; false when the variable height finds no covering.
bool hatchWall(const PickedWall& wall, Hatching& h, const PXR_LAYERC& catalogue) {
  std::string plainLayer = kHatchKey;
  (void)makeCatalogueLayer(plainLayer, catalogue, false, 0.0, true, nullptr);
  h.floorLayer = kHatchKey;
  (void)makeCatalogueLayer(h.floorLayer, catalogue, true, wall.elevation, true, nullptr);
  h.elevation = wall.elevation;
  FloorWallsServices& services = floorWallsServices();
  std::unique_ptr<HatchedWallFace> face = services.hatchedWallFace(wall.entity, wall.elevation);
  if (!face) return true;
  std::unique_ptr<CoveringWalk> coverings;
  if (h.settings.variableHeight) {
    coverings = services.coveringsAbove(wall.elevation);
    if (!coverings) return false;
  }
  if (!face->curved) {
    hatchStraightFace(*face, h, coverings.get());
    return true;
  }
  hatchCurvedWallFace(face->curvedFace, h.floorLayer.c_str(), h.settings.angle, getScaleValue(kPatternScale),
                      h.settings.pattern.c_str(), {wall.elevation + h.settings.bottom, wall.elevation + h.settings.top},
                      getScaleValue(kChordValue), coverings.get());
  return true;
}

}  // namespace

void cmd_HWALL() {
  {
    ModuleResourceScope resources;
    CDlgTMuro dialog;
    dialog.loadSettings();
    if (dialog.DoModal() != IDOK) return;
    dialog.saveSettings();
  }
  FloorWallsServices& services = floorWallsServices();
  if (!services.hatchedWallFace || !services.coveringsAbove) {
    (void)reportMissingWallService("The floor walls model");
    return;
  }
  Hatching h;
  h.settings = wallHatchSettings();
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // without it the key names its own layer
  for (;;) {
    PickedWall wall;
    const Pick picked = pickWall(h.settings.largestThickness, wall);
    if (picked == Pick::End) return;
    if (picked == Pick::Wall && !hatchWall(wall, h, catalogue)) acutPrintf(kNoCoverings);
  }
}

}  // namespace trlv
