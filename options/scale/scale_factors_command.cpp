// SCALEF: the plot scale factors edited in their dialog, then what depends on the scale
// rebuilt as the user ticked it.
#include "core/commands/command_handlers.h"
#include "core/display/current_viewport.h"
#include "core/geometry/resource_strings.h"
#include "edapi.h"
#include "options/scale/regeneration_steps.h"
#include "options/scale/scale_factors_dialog.h"

namespace trlv {

void cmd_SCALEF() {
  if (!inModelSpace() && paperSpaceCurrent()) {
    acutPrintf("\nThis command cannot be used in paper space");
    return;
  }
  CDlgFScala dialog;
  INT_PTR answer = IDCANCEL;
  {
    ModuleResourceScope resources;
    answer = dialog.DoModal();
  }
  if (answer != IDOK) return;
  runRegenerationSteps(dialog.getUpdateMask(), regenerationSteps());
}

}  // namespace trlv
