// FSLAB, R3D and ZPROF: floor slabs, roof slabs and Z-profiles from their options dialog and
// contours given by points or picked.
#include "core/commands/command_handlers.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "coverings/contours/contour_input.h"
#include "coverings/editing/covering_options_dialog.h"
#include "coverings/model/covering_settings.h"
#include "coverings/model/new_covering.h"
#include "coverings/roofs/roof_slab_input.h"
#include "walls/model/contour_pickers.h"

namespace trlv {

namespace {

constexpr int kFloorHatchScaleValue = 7;
// The endpoint bit of the OSMODE system variable.
constexpr int kOsnapEndpoint = 1;
constexpr double kModelChord = -1.0;  // the floor walls model's own chord length
constexpr int kPerimeterSegments = 1;

constexpr ContourPrompts kFloorSlabPrompts = {
    "\nSpecify the first vertex of the slab or [Invisible]:",
    "\nSpecify the vertex number %d [Invisible/Undo]:",
    "\nSpecify the first vertex of the hole [Contour/Invisible/Object] or Enter to exit:",
    "\nSpecify the vertex number %d or Enter to exit[Invisible/Undo]:",
    "\nSelect the closed contour of the slab hole:",
};

constexpr ContourPrompts kProfilePrompts = {
    "\nSpecify the first vertex or [Invisible]:",
    "\nSpecify the vertex number %d [Invisible/Undo]:",
    "\nSpecify the first vertex of the hole [Contour/Invisible]:",
    "\nSpecify the vertex number %d or Enter to exit[Invisible/Undo]:",
    "\nSelect the closed contour of the slab hole:",
};

// The input by points (modes 0) or from a picked outer contour; false when none was picked.
bool startInput(AJIG_COP& jig, PointNode* picked, bool byPoints) {
  // When drawing by points the picked list is ignored. Otherwise a null list ends the command,
  // which also covers a dialog mode that no branch of the caller handles.
  if (byPoints) {
    startOuterByPoints(jig);
    return true;
  }
  if (picked == nullptr) return false;
  startWithOuterContour(jig, picked);
  return true;
}

// The contours acquired, the covering written at the z offset and its hatch on its top.
void makeCovering(AJIG_COP& jig, const NewCovering& covering, const char* hatchFormat, HatchKind kind) {
  // The kind chooses the prompts here and is handed on to the hatching below, so both commands
  // share the rest of the sequence.
  const ContourInputRules rules{kind == kHatchProfile ? kProfilePrompts : kFloorSlabPrompts,
                                PickedHoleZ::BaseHeight, true, false};
  // A cancelled input returns before anything is written to the drawing.
  if (runContourInput(jig, rules) == ContourInputEnd::Cancelled) return;
  // The hatch comes after the covering and only if that was inserted, so no hatch is left without
  // its slab. Both take the same contours and z offset, and the thickness lets the hatch reach the
  // top face.
  if (!insertNewCovering(covering, jig.contours.get(), jig.zOffset)) return;
  if (covering.makeHatch) {
    hatchNewCovering(covering, jig.contours.get(), hatchFormat, jig.zOffset, covering.thickness, kind);
  }
}

// Reads the setup variables and not the dialog object, so it is called only once the options
// dialog has been accepted.
NewCovering floorSlabOptions() {
  NewCovering c;
  c.thickness = setupNumber(var::kFloorThickness);
  c.layerPrefix = setupText(var::kFloorLayer);
  c.hideApproximationEdges = setupOn(var::kHideApproximation);
  c.makeHatch = setupOn(var::kMakeHatch);
  c.hatchPattern = setupText(var::kFloorPattern);
  c.hatchAngle = setupNumber(var::kFloorHatchAngle);
  // The scale comes from getScaleValue, unlike the profile's, which is a plain setup number.
  c.hatchScale = getScaleValue(kFloorHatchScaleValue);
  c.floorLinked = setupOn(var::kFloorRelated);
  c.representation2d = setupOn(var::kLines2d);
  return c;
}

// Reads the profile's own variables, so the options of ZPROF and FSLAB do not overwrite each
// other.
NewCovering profileOptions() {
  NewCovering c;
  c.thickness = setupNumber(var::kProfileThickness);
  c.layerPrefix = setupText(var::kProfileLayer);
  c.hideApproximationEdges = setupOn(var::kProfileHideApproximation);
  c.makeHatch = setupOn(var::kProfileMakeHatch);
  c.hatchPattern = setupText(var::kProfilePattern);
  c.hatchAngle = setupNumber(var::kProfileHatchAngle);
  c.hatchScale = setupNumber(var::kProfileHatchScale);
  c.floorLinked = setupOn(var::kProfileFloorRelated);
  c.representation2d = setupOn(var::kProfileLines2d);
  // These three flags are what sets a profile apart from a floor slab, whose options leave them at
  // their defaults.
  c.ignoreVariableHeightWalls = c.zProfile = c.oneFaceLayer = true;
  return c;
}

}  // namespace

void cmd_FSLAB() {
  CDlgSolaio dialog;
  if (!runOptionsDialog(dialog)) return;
  const NewCovering covering = floorSlabOptions();
  AJIG_COP jig;
  // The jig's mode, base height and offset are set before startInput, which begins the outer
  // contour with them.
  jig.mode = AJIG_COP::kBaseHeight;
  jig.baseHeight = setupNumber(var::kSoffit);
  // With a floor elevation of 300, a slab linked to the floor gets an offset of 300 and an
  // unlinked one 0; the soffit height stays separate in baseHeight.
  jig.zOffset = covering.floorLinked ? setupNumber(var::kFloorElevation) : 0.0;
  if (setupOn(var::kOsnapEndpoint)) jig.setOsmode(kOsnapEndpoint);
  // Stays null when the contour is drawn by points, and startInput then does not look at it.
  PointNode* picked = nullptr;
  if (dialog.mode() == 1) {
    picked = selectFloorPerimeter(kPerimeterSegments, kModelChord, nullptr, nullptr);
  } else if (dialog.mode() == 2) {
    int ok = 1;
    picked = selectContourEntities(ok, "\nSelect the external closed contour of the slab:", 0, false);
  }
  if (!startInput(jig, picked, dialog.mode() == 0)) return;
  makeCovering(jig, covering, "3D%s_H", kHatchSlab);
}

void cmd_R3D() {
  CDlgT3D dialog;
  if (!runOptionsDialog(dialog)) return;
  // The dialog is shown once; each roof slab that returns true starts the next with the same
  // options, until the input returns false.
  while (roofSlabInput()) {
  }
}

void cmd_ZPROF() {
  CDlgSimilSolaio dialog;
  if (!runOptionsDialog(dialog)) return;
  const NewCovering covering = profileOptions();
  AJIG_COP jig;
  jig.mode = AJIG_COP::kProfile;
  jig.baseHeight = setupNumber(var::kProfileBase);
  jig.zOffset = covering.floorLinked ? setupNumber(var::kFloorElevation) : 0.0;
  PointNode* picked = nullptr;
  // The mode numbers belong to each dialog: 1 picks entities here, while in FSLAB it takes the
  // floor perimeter and 2 picks entities.
  if (dialog.mode() == 1) {
    int ok = 1;
    picked = selectContourEntities(ok, "\nSelect the external closed contour:", 0, false);
  }
  if (!startInput(jig, picked, dialog.mode() == 0)) return;
  makeCovering(jig, covering, "%s_H", kHatchProfile);
}

}  // namespace trlv
