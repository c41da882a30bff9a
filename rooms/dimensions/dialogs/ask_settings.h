// Showing a dimensioning settings dialog the way its command does.
#pragma once

#include "core/geometry/resource_strings.h"
#include "uiapi.h"

namespace trlv {

// [in a command] The variables into the dialog, the dialog under the module's resources and,
// on OK, its fields back into the variables. False when the dialog was cancelled.
template <typename Dialog>
bool askDimensionSettings(Dialog& dialog) {
  dialog.load();
  ModuleResourceScope resources;
  if (dialog.DoModal() != IDOK) return false;
  dialog.store();
  return true;
}

}  // namespace trlv
