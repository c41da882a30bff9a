// HIPROOF: a hip roof over a closed contour given by points, by a floor's wall perimeter or
// by a picked contour; every pitch a roof covering.
#include "core/commands/command_handlers.h"
#include "core/geometry/point_list.h"
#include "coverings/contours/contour_input.h"
#include "coverings/model/covering_settings.h"
#include "coverings/roofs/hip_roof_eaves.h"
#include "coverings/roofs/hip_roof_solve.h"
#include "coverings/roofs/roof_dialogs.h"
#include "coverings/roofs/roof_pitches.h"
#include "coverings/roofs/roof_settings.h"
#include "walls/model/contour_pickers.h"

namespace trlv {

namespace {

constexpr int kOsnapEndpoint = 1;
constexpr int kArcDivision = 5;
constexpr double kModelChord = -1.0;  // the floor walls model's own chord length

constexpr ContourPrompts kVertexPrompts = {
    "\nSpecify the first vertex of the hip roof:", "\nSpecify the vertex number %d [Undo]:", "", "", ""};

// The vertices given by points: contour 0 without its rubber band; null on cancel.
PointNode* contourByPoints(AJIG_COP& jig) {
  startVerticesByPoints(jig);
  ContourInputRules rules{kVertexPrompts};
  rules.refuseVertices = tooManyHipRoofVertices;
  const ContourInputEnd end = runContourInput(jig, rules);
  if (end == ContourInputEnd::Cancelled || end == ContourInputEnd::Refused) return nullptr;
  PointNode* points = jig.contours->head;
  jig.contours->head = nullptr;
  removePoint(&points, lastNode(points));
  return points;
}

PointNode* roofContour(AJIG_COP& jig, int mode) {
  if (mode == 0) return contourByPoints(jig);
  if (mode == 1) return selectFloorPerimeter(kArcDivision, kModelChord, nullptr, nullptr);
  int ok = 1;
  return selectContourEntities(ok, "\nSelect the external closed contour of the hip roof:", kArcDivision, false);
}

}  // namespace

void cmd_HIPROOF() {
  CDlgTPAD dialog;
  if (!runOptionsDialog(dialog)) return;
  CFALDA roof;
  setRoofTemplate(roof);
  const double overhang = setupNumber(var::kEaveOverhang);
  const double slope = setupNumber(var::kSlopePercent);
  const double elevation = setupNumber(var::kEaveElevation);
  AJIG_COP jig;
  jig.baseHeight = elevation;
  if (setupOn(var::kOsnapEndpoint)) jig.setOsmode(kOsnapEndpoint);
  PointList contour(roofContour(jig, dialog.mode()));
  if (!contour) return;
  // At the wall top the value holds one overhang inside the eave, that much higher.
  const double eaveZ = elevation - (setupOn(var::kElevationAtWall) ? slope * overhang / 100.0 : 0.0);
  const HipEaves eaves = hipRoofEaves(std::move(contour), eaveZ, overhang);
  if (eaves.status != HipEaveStatus::Made) return;
  HipRoofSolver solver;
  solver.overhang = overhang;
  solver.slope = slope;
  solver.eaveElevation = elevation;
  const HipRoofResult result = solveHipRoof(solver, eaves.points);
  if (result.status != HipRoofStatus::Solved) return;
  makeRoofPitches(roof, result.faces, setupOn(var::kMakeHatch));
}

}  // namespace trlv
