// The commands ROOFL and ROOFFUNL: where a horizontal plane at a height above the floor cuts
// the roof pitches and slabs, as construction lines at that height or as functional lines on
// the floor.
#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/prompt_helpers.h"
#include "core/records/setup_record.h"
#include "coverings/fullonly/roof_section.h"
#include "coverings/model/layer_lines.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr int kFloorElevationVar = 0;       // SQPAV
constexpr int kConstructionLayerVar = 188;  // SETCOP_LAYERCOSTR
constexpr int kConstructionHeightVar = 189;  // SETCOP_ALTLCOSTR
constexpr int kFunctionalHeightVar = 190;   // SETCOP_ALTQLFUN
constexpr const char* kFunctionalLineKey = "2DFUNL";
constexpr const char* kNoCoverings = "\nIn the drawing there are not valid covering slabs";

struct SectionKind {
  const char* prompt;
  int heightVar;
  bool onFloor;  // functional lines: on the floor layer, laid down at the floor elevation
};

constexpr SectionKind kConstructionLines = {"\nElevation from floor where to project the construction lines",
                                            kConstructionHeightVar, false};
constexpr SectionKind kFunctionalLines = {"\nElevation from floor where to project the functional lines",
                                          kFunctionalHeightVar, true};

std::string sectionLayer(const SectionKind& kind, double floorElevation) {
  std::string key = kFunctionalLineKey;
  if (!kind.onFloor) getSetupText(kConstructionLayerVar, key);
  return catalogueLayerName(key, kind.onFloor, floorElevation, false);
}

// The lines of every covering's section; how many were made.
int drawSections(const SectionKind& kind, const CoveringPlane* planes, double cut, double floorElevation) {
  const std::string layer = sectionLayer(kind, floorElevation);
  int made = 0;
  for (const CoveringPlane* plane = planes; plane != nullptr; plane = plane->next) {
    for (Chord piece : coveringSectionPieces(cut, *plane)) {
      if (kind.onFloor) piece.first.z = piece.second.z = floorElevation;
      if (makeLayerLine(layer, piece.first, piece.second)) ++made;
    }
  }
  return made;
}

void drawRoofSection(const SectionKind& kind) {
  double floorElevation = 0.0;
  getSetupReal(kFloorElevationVar, floorElevation);
  double height = 0.0;
  const int status = getDistDefault(height, kind.prompt, kind.heightVar);
  if (status == RTNORM) setSetupReal(kind.heightVar, height);
  if (status != RTNORM && status != RTNONE) return;
  const double cut = floorElevation + height;
  CoveringPlaneList planes(collectCoveringPlanes(cut, false, false, true, true));
  if (!planes || drawSections(kind, planes.get(), cut, floorElevation) == 0) acutPrintf("%s", kNoCoverings);
}

}  // namespace

void cmd_ROOFL() { drawRoofSection(kConstructionLines); }

void cmd_ROOFFUNL() { drawRoofSection(kFunctionalLines); }

}  // namespace trlv
