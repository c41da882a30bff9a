// The command TRLVDTMTRIANG: the terrain model of the point blocks, contours and break lines,
// as 3D faces on 3DDTMODEL, with side and bottom faces for a thickness. The new model is
// computed first; the old one is erased only when the new one is ready.
#include <string>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/face_writer.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "utilities/fullonly/terrain/terrain_input.h"
#include "utilities/fullonly/terrain/terrain_model.h"

namespace trlv {
namespace {

constexpr int kThicknessVariable = 278;  // SETSPESSTERRENO
constexpr int kDecimalUnits = 2;
constexpr int kHostPrecision = -1;        // LUPREC
constexpr int kAllEdgesVisible = 0;

struct ModelLayers {
  std::string faces = "3DDTMODEL";
  std::string sides = "3DDTMODEL_S";
  std::string bottom = "3DDTMODEL_B";
};

ModelLayers makeModelLayers() {
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // without it the keys are the layer names
  ModelLayers layers;
  for (std::string* key : {&layers.faces, &layers.sides, &layers.bottom})
    (void)makeCatalogueLayer(*key, catalogue, false, 0.0, true, nullptr);
  return layers;
}

// Asks the thickness, proposing SETSPESSTERRENO; false on cancel or error.
bool askThickness(double& thickness) {
  thickness = setupReal(kThicknessVariable);
  char shown[64] = "";
  (void)acdbRToS(thickness, kDecimalUnits, kHostPrecision, shown);
  const std::string prompt = std::string("\nTerrain thickness <") + shown + ">:";
  double answer = 0.0;
  const int status = acedGetReal(prompt.c_str(), &answer);
  if (status == RTNONE) return true;
  if (status != RTNORM) return false;
  thickness = answer;
  setSetupReal(kThicknessVariable, thickness);
  return true;
}

bool readInput(TerrainInput& input) {
  if (!collectTerrainPoints(input.points)) return false;
  const PlanPointGrid grid(input.points, drawingTolerance);
  const int overlapped = grid.firstOverlapped();
  if (overlapped >= 0) {
    const Point3& p = input.points[static_cast<std::size_t>(overlapped)];
    acutPrintf("\nThere are overlapped defpoint. The command cannot continue. Delete they first.");
    acutPrintf("\nThe first one is in x=%f, y=%f.", p.x, p.y);
    return false;
  }
  if (!readContourLines(input.points, grid, input.contours)) return false;
  if (!selectOuterContour(input.points, input.contours)) return false;
  return true;
}

bool makeFace(const std::string& layer, const Point3 (&corners)[4], int invisible) {
  ResbufChain face;
  face.text(0, "3DFACE").text(8, layer.c_str());
  for (int i = 0; i < 4; ++i) face.point(10 + i, corners[i]);
  face.integer(70, invisible);
  ResbufPtr list = face.release();
  return acdbEntMake(list.get()) == RTNORM;
}

void writeModel(TerrainModel& model, const ModelLayers& layers) {
  for (const auto& side : model.sides) (void)makeFace(layers.sides, {side[0], side[1], side[2], side[3]}, kAllEdgesVisible);
  (void)writeFaces(layers.bottom.c_str(), model.bottom.release());
  for (const TerrainFace& f : model.faces) (void)makeFace(layers.faces, {f[0], f[1], f[2], f[0]}, kAllEdgesVisible);
}

}  // namespace

void cmd_DTMTRIANG() {
  TerrainInput input;
  if (!readInput(input)) return;
  double thickness = 0.0;
  if (!askThickness(thickness)) return;
  // A refused break line leaves the contour and hole edges alone to follow.
  if (!readBreakLines(PlanPointGrid(input.points, drawingTolerance), input.breaks)) input.breaks.clear();
  TerrainModel model;
  if (buildTerrainModel(input, thickness, drawingTolerance, model) != TerrainStatus::Done) {
    acutPrintf("\nError allocating triangle");
    return;
  }
  eraseOnLayer("3DFACE", "3DDTMODEL*");
  writeModel(model, makeModelLayers());
}

}  // namespace trlv
