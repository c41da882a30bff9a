// GPROF: a cornice swept along points, a floor's wall perimeter or a chain of entities.
#include "core/commands/command_handlers.h"
#include "core/geometry/host_services.h"
#include "core/records/setup_record.h"
#include "coverings/profiles/cornice_dialog.h"
#include "coverings/profiles/cornice_sweep.h"
#include "coverings/profiles/profile_prompts.h"
#include "coverings/profiles/profile_variables.h"
#include "coverings/profiles/sweep_path.h"
#include "edapi.h"
#include "walls/model/contour_pickers.h"

namespace trlv {

namespace {

constexpr const char* kFirstPointPrompt = "\nSpecify first point:";
constexpr const char* kProfilePrompt = "\nSelect the profile:";
constexpr const char* kBasePointPrompt =
    "\nSpecify the point that corresponds to the definition curve";
constexpr int kChordSegments = 0;  // arcs and circles cut by the chord, not into parts

// The floor's wall perimeter, oriented from the pick; false when there is none.
bool perimeterPath(CPROFILI& cornice, double approximation) {
  ads_name picked = {0, 0};
  Point3 pickedPoint;
  cornice.path.reset(selectFloorPerimeter(kChordSegments, approximation, picked, &pickedPoint));
  if (!cornice.path) return false;
  cornice.orientPerimeterPath(picked, pickedPoint);
  cornice.closed = true;
  return true;
}

bool pathByMode(CPROFILI& cornice, PathMode mode, double approximation) {
  switch (mode) {
    case PathMode::Points:
      return inputPathPoints("Undo", kFirstPointPrompt, cornice.path) == RTNORM;
    case PathMode::Perimeter:
      return perimeterPath(cornice, approximation);
    case PathMode::Entities:
      return cornice.selectPathEntities(approximation) == 0;
  }
  return false;
}

// The profile and its base point; false when the command ends.
bool askProfile(CPROFILI& cornice) {
  int ok = 0;
  cornice.profile.reset(selectContourEntities(ok, kProfilePrompt, kChordSegments, false));
  Point3 base;
  if (!cornice.profile || !askBasePoint(kBasePointPrompt, base)) return false;
  placeAtBase(cornice.profile, base);
  return true;
}

}  // namespace

void cmd_GPROF() {
  PathMode mode = PathMode::Points;
  if (!showCorniceOptions(mode)) return;
  CPROFILI cornice;
  getSetupText(var::kCorniceLayer, cornice.layer);
  double approximation = 0.0;
  getSetupReal(var::kArcsApproximation, approximation);
  getSetupReal(var::kCorniceOffset, cornice.offset);
  int flag = 0;
  getSetupInt(var::kCorniceUniqueBlock, flag);
  cornice.uniqueBlock = flag != 0;
  getSetupInt(var::kCorniceVerticalAxis, flag);
  cornice.verticalAxis = flag != 0;
  if (!pathByMode(cornice, mode, approximation)) return;
  if (!preparePath(cornice.path, cornice.closed)) return;
  {
    TemporaryVectors vectors;
    drawPath(cornice.path.get(), cornice.closed);
    if (!askProfile(cornice)) return;
  }
  cornice.SweepProfile();
}

}  // namespace trlv
