// The wall build-ups of every floor drawn again at the current plot scale.
#include <string>
#include <vector>

#include "core/floors/floor_table.h"
#include "core/geometry/selection_helpers.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "core/records/setup_variable_table.h"
#include "options/scale/scale_regeneration.h"
#include "walls/editing/wall_side_data.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"

namespace trlv {
namespace {

constexpr int kPlotScaleIndex = 95;  // SFATSCALA
// From this plot scale the walls are drawn without their 3D faces.
constexpr int kNo3DFacesFromScale = 199;

std::vector<double> floorElevations() {
  std::vector<double> elevations;
  TRLV_PIANI* table = openFloors(false);
  if (table == nullptr) return elevations;
  for (const PX_PIANO& floor : table->floors()) elevations.push_back(floor.elevation);
  table->close();
  return elevations;
}

void erase3DWallFaces(double elevation) {
  StringArray wallLayers;
  if (TRLV_LAYERMURI* record = openWallLayers()) {
    wallLayers = record->wallLayers();
    record->close();
  }
  for (std::size_t i = 0; i < wallLayers.size(); ++i) {
    std::string layer = wallLayerName3D(wallLayers, static_cast<int>(i));
    floorLayerName(layer, elevation);
    eraseOnLayer("3DFACE", layer.c_str());
  }
}

// The current floor's build-ups drawn again; false, with nothing done, when no wall type can
// be loaded.
bool redrawCurrentFloor() {
  DEFMURI model;
  if (!model.wallTypes.loadWallTypes()) return false;
  CFACCIATE faces;
  faces.build(false, false, &model);
  model.buildSides(faces);
  model.pairSides(true);
  if (model.pairs != nullptr) model.drawBuildUps();
  return true;
}

}  // namespace

void regenerateWallBuildUps() {
  const int scale = setupInt(kPlotScaleIndex);
  const double current = setupReal(kFloorElevationIndex);
  for (const double elevation : floorElevations()) {
    setSetupReal(kFloorElevationIndex, elevation);
    if (redrawCurrentFloor() && scale >= kNo3DFacesFromScale) erase3DWallFaces(elevation);
  }
  setSetupReal(kFloorElevationIndex, current);
}

}  // namespace trlv
