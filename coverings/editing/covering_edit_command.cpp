// EDITSLABS and EZPROF: a covering's dialog, then one editing action and the rebuild.
#include <memory>

#include "core/commands/command_handlers.h"
#include "core/geometry/host_services.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/resource_strings.h"
#include "coverings/editing/covering_edit_dialog.h"
#include "coverings/editing/covering_editor.h"
#include "coverings/model/covering_settings.h"
#include "coverings/model/new_covering.h"

namespace trlv {

namespace {

// "Profile edit" numbers its actions otherwise: its action i is this action of "Roof edit".
constexpr int kProfileActions[] = {kEditProperties, kTiltPlane, kAddHole, kRemoveHole, kRemoveVertex, kChangeSlope};

CoveringEditValues dialogValues(CoveringEdit& edit) {
  CFALDA& c = *edit.covering;
  int kind = kSlopeNone;
  // The one result has two meanings: for a horizontal contour it is the height, otherwise the
  // slope in percent. The kind tells which, and the field that does not apply is shown as 0.
  const double value = planeSlopePercent(edit.jig.contours->head, kind);
  edit.horizontal = kind == kSlopeHorizontal;
  CoveringEditValues v;
  v.prefix = c.layerPrefix;
  v.hideApprox = c.hideApproximationEdges;
  v.key = c.edgeKey;
  v.slope = edit.horizontal ? 0.0 : value;
  // The dialog shows the soffit relative to the floor: a height of 3.2 at elevation 3.0 appears as
  // 0.2. editCovering adds the elevation back.
  v.soffit = edit.horizontal ? value - edit.elevation : 0.0;
  v.thickness = c.thickness;
  v.floorLinked = c.floorLinked;
  v.lines2D = c.representation2d;
  v.ignoreWalls = c.ignoreVariableHeightWalls;
  return v;
}

void takeValues(CoveringEdit& edit, const CoveringEditValues& v) {
  CFALDA& c = *edit.covering;
  c.layerPrefix = v.prefix;
  c.hideApproximationEdges = v.hideApprox;
  c.edgeKey = v.key;
  c.thickness = v.thickness;
  c.floorLinked = v.floorLinked;
  c.representation2d = v.lines2D;
  c.ignoreVariableHeightWalls = v.ignoreWalls;
  // Slope and soffit stay in the edit, not in the model, because they take effect only through the
  // action that changes the contours.
  edit.slopePercent = v.slope;
  edit.soffit = v.soffit;
}

// The dialog; the action chosen, -1 when it was cancelled.
int showDialog(CoveringEdit& edit, bool profiles) {
  std::unique_ptr<CDlgCoveringEdit> dialog;
  if (profiles) {
    dialog = std::make_unique<CDlgEProfz>();
  } else {
    dialog = std::make_unique<CDlgEcop>();
  }
  dialog->setValues(dialogValues(edit));
  dialog->setHorizontal(edit.horizontal);
  {
    ModuleResourceScope resources;
    if (dialog->DoModal() != IDOK) return -1;
  }
  CoveringEditValues values;
  dialog->getValues(values);
  takeValues(edit, values);
  // A profile dialog's action is an index into the table: its 5 becomes kChangeSlope, which is 7.
  // OK gives 0, kEditProperties in both dialogs.
  return profiles ? kProfileActions[dialog->action()] : dialog->action();
}

// Until the action runs, all changes are made to the local edit, so a cancelled dialog or a
// contour without a plane leaves the drawing as it was.
void editCovering(bool profiles) {
  CoveringEdit edit;
  if (!pickCovering(edit, profiles)) return;
  CFALDA& c = *edit.covering;
  edit.jig.contours = clearedContours(c.contours);
  edit.jig.mode = AJIG_COP::kJigPlane;
  // Must be read before the dialog, since takeValues overwrites the flag.
  const bool wasLinked = c.floorLinked;
  const int action = showDialog(edit, profiles);
  if (action < 0) return;
  if (profiles) {
    // Layer names are made after the dialog because the prefix may have changed there.
    c.makeProfileLayerNames();
  } else {
    c.makeLayerNames();
  }
  double* plane = edit.jig.plane;
  // The actions that tilt, change the slope or keep vertices on the plane need these coefficients,
  // so they are computed before any action runs.
  if (!polygonPlane(edit.jig.contours->head, plane[0], plane[1], plane[2], plane[3])) {
    printMessage("\nI cannot calculate the definition plane of the slab");
    return;
  }
  if (c.floorLinked) {
    // A covering linked just now takes the current floor elevation from the settings; one that was
    // linked already keeps the elevation it was read with. At elevation 3.0 a typed soffit of 0.2
    // becomes 3.2.
    if (!wasLinked) edit.elevation = setupNumber(var::kFloorElevation);
    edit.soffit += edit.elevation;
  } else {
    edit.elevation = 0.0;
  }
  if (runEditAction(edit, action)) rebuildCovering(edit);
}

}  // namespace

void cmd_EDITSLABS() { editCovering(false); }

void cmd_EZPROF() { editCovering(true); }

}  // namespace trlv
