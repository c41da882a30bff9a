// The command DBLWALL: the lines inside the wall faces of the current floor, drawn anew on
// the floor layer of 2DWALLL at each run.
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/layer_catalogue.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "walls/drawing/multiline_dialog.h"
#include "walls/drawing/multiline_walls.h"
#include "walls/entity_names.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {
namespace {

// Redraws the inner lines of the current floor's walls in one run. The options come first, and a
// cancel there ends the run before the drawing is touched. Then the floor layer is made, the lines
// on it are erased, and the wall model is built and its faces marked. The loop takes one face at a
// time, shifts its line and draws it in pieces, with the marks shared between the search and the
// shift.
constexpr int kFloorElevationVar = 0;  // SQPAV
constexpr const char* kMultilineLayerKey = "2DWALLL";

// [working drawing] The outlines of every pillar of the drawing.
std::vector<PointList> pillarOutlines() {
  std::vector<PointList> outlines;
  HeldSelection pillars;
  selectCarrying(xdata::kPillarOutline, pillars);
  for (std::int32_t i = 0, n = pillars.length(); i < n; ++i) {
    ads_name e;
    if (!pillars.name(i, e)) continue;
    PointList outline(readPillarOutline(e));
    if (outline) outlines.push_back(std::move(outline));
  }
  return outlines;
}

bool askOptions(CDlgDMuri& dialog) {
  dialog.load();
  ModuleResourceScope resources;
  if (dialog.DoModal() != IDOK) return false;
  dialog.save();
  return true;
}

}  // namespace

void cmd_DBLWALL() {
  CDlgDMuri options;
  if (!askOptions(options)) return;
  double elevation = 0.0;
  getSetupReal(kFloorElevationVar, elevation);
  PXR_LAYERC catalogue;
  catalogue.load(kLayerCatalogueFile);
  std::string layer = kMultilineLayerKey;
  makeCatalogueLayer(layer, catalogue, true, elevation, true, nullptr);
  // The layer name serves as a selection pattern here, so wildcard characters in it are escaped;
  // otherwise lines on other layers could match and be erased too.
  eraseOnLayer("LINE", escapeWildcards(layer).c_str());
  CFACCIATE model;
  model.build(true, false, nullptr);
  model.addPillars();
  if (model.faces == nullptr) {
    acutPrintf("\nI cannot calculate the walls model of the current floor");
    return;
  }
  FaceMarks marks = initialFaceMarks(model);
  const std::vector<PointList> pillars = pillarOutlines();
  double crossAngle = 0.0;
  while (const WallFace* face = nextMultilineFace(crossAngle, options.minimum, options.maximum, model, marks)) {
    Point3 start, end;
    offsetFaceLine(face, start, end, model, marks, crossAngle, options.distance);
    drawMultilineFace(end, layer, face, start, pillars);
  }
}

}  // namespace trlv
