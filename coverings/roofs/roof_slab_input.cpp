// The roof slabs of R3D.
#include "coverings/roofs/roof_slab_input.h"

#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "coverings/contours/contour_input.h"
#include "coverings/editing/dialog_numbers.h"
#include "coverings/model/covering_settings.h"
#include "coverings/model/new_covering.h"
#include "coverings/model/plane_slope.h"

namespace trlv {

namespace {

// Carries one slab from the settings to the drawing: the jig collects the contours and fixes their
// plane, then the covering takes its slope from that plane and is inserted and hatched. Up to the
// insertion a step that fails returns false at once. The slope has to be settled before the
// insertion and the hatch, since both work from the same covering.
constexpr int kRoofHatchScaleValue = 8;
constexpr int kOsnapEndpoint = 1;

constexpr ContourPrompts kRoofPrompts = {
    "\nSpecify the first vertex of the roof slab or [Invisible]:",
    "\nSpecify the vertex number %d [Invisible/Undo]:",
    "\nSpecify the first vertex of the hole [Contour/Invisible/Object] or Enter to exit:",
    "\nSpecify the vertex number %d [Invisible/Undo]:",
    "\nSelect the closed contour of the roof slab hole:",
};

NewCovering roofSlabOptions() {
  NewCovering c;
  c.hatchPattern = setupText(var::kRoofPattern);
  c.makeHatch = setupOn(var::kMakeHatch);
  c.layerPrefix = setupText(var::kRoofLayer);
  c.hatchAngle = setupNumber(var::kRoofHatchAngle);
  // The covering keeps its slope in degrees, while the jig is given the same setting unconverted,
  // in percent.
  c.slope = degreesOfPercent(setupNumber(var::kSlopePercent));
  c.thickness = setupNumber(var::kRoofThickness);
  c.hideApproximationEdges = setupOn(var::kHideApproximation);
  c.representation2d = setupOn(var::kLines2d);
  c.hatchScale = getScaleValue(kRoofHatchScaleValue);
  return c;
}


}  // namespace

bool roofSlabInput() {
  NewCovering covering = roofSlabOptions();
  AJIG_COP jig;
  // With the setting off, the jig's own snap mode is left untouched.
  if (setupOn(var::kOsnapEndpoint)) jig.setOsmode(kOsnapEndpoint);
  jig.mode = AJIG_COP::kRoofSlab;
  jig.forceSlope = setupOn(var::kForceSlope);
  jig.slope = setupNumber(var::kSlopePercent);
  startOuterByPoints(jig);
  const ContourInputRules rules{kRoofPrompts, PickedHoleZ::Own, false, false};
  if (runContourInput(jig, rules) != ContourInputEnd::Ended) return false;
  // The plane needs the acquired contours, so it is defined only after the input has ended
  // normally.
  if (!jig.definePlane(jig.slope)) return false;
  // The options' slope is the plane's only when it was forced: the top faces stand at the
  // thickness measured on the plane the vertices lie on.
  covering.slope = planeSlopeDegrees(jig.contours->head, covering.slope);
  if (!insertNewCovering(covering, jig.contours.get(), 0.0)) return false;
  // The hatch follows a successful insertion, and the slab counts as made with or without it.
  if (covering.makeHatch) {
    hatchNewCovering(covering, jig.contours.get(), "%s", 0.0, verticalThickness(covering), kHatchRoofPitch);
  }
  return true;
}

}  // namespace trlv
