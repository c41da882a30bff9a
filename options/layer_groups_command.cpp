// GGROUP: the layer groups edited in their dialog and, when asked, every parametric object
// rebuilt with the groups now in force.
#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/xdata_names.h"
#include "options/layer_groups_dialog.h"
#include "options/regenerate_by_xdata.h"

namespace trlv {

void cmd_GGROUP() {
  CDlgGenGruppi dialog;
  {
    ModuleResourceScope resources;
    dialog.DoModal();
  }
  if (dialog.regenRequested) regenerateObjectsByXData(xdata::kParameters, nullptr);
}

}  // namespace trlv
