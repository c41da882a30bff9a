// OPENSET: the 2D details of openings set as the drawing's preference, applied to selected
// openings, or both.
#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/layers/layer_catalogue.h"
#include "edapi.h"
#include "objects/object_selection.h"
#include "options/openings/opening_details_dialog.h"

namespace trlv {
namespace {

// Runs the opening details dialog and, when the user asked for it, rebuilds a selection of
// openings with the states the dialog collected. The preference itself is stored by the dialog, so
// this code handles only the selected objects.
void applyToSelectedOpenings(const SectionStateValues& states) {
  EntityList openings;
  if (!selectWithPrompts("Select openings to modify the drawing options:",
                         "Remove object from selection set:", openings)) {
    return;
  }
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  for (const EntityRef& opening : openings) {
    // Polled before each opening: a break leaves the earlier ones rebuilt and the rest untouched.
    if (acedUsrBrk() != 0) break;
    regenerateParametricObject(opening.name, catalogue, nullptr, DimensionsMode::X, "*", &states);
  }
}

}  // namespace

void cmd_OPENSET() {
  CopzAper dialog;
  INT_PTR answer = IDCANCEL;
  {
    ModuleResourceScope resources;
    answer = dialog.DoModal();
  }
  // Plain OK also returns IDOK, so the flag tells storing the preference from a request to
  // rebuild.
  if (answer == IDOK && dialog.applyRequested()) applyToSelectedOpenings(dialog.states());
}

}  // namespace trlv
