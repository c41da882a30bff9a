// LIBRARY: the folders of the object library edited in their dialog and stored in the
// drawing's record when it is confirmed.
#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/records/list_records.h"
#include "options/library_paths_dialog.h"

namespace trlv {

void cmd_LIBRARY() {
  CDlgLibrerie dialog;
  TRLV_LIBOBJOPT* options = openLibObjOptions();
  if (options == nullptr) return;
  dialog.setPaths(options->folders());
  options->close();
  INT_PTR answer = IDCANCEL;
  {
    ModuleResourceScope resources;
    answer = dialog.DoModal();
  }
  if (answer != IDOK) return;
  options = openLibObjOptions();
  if (options == nullptr) return;
  dialog.getPaths(options->folders());
  options->close();
}

}  // namespace trlv
