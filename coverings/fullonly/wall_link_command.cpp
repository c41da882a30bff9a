// DDWLINK: opens the modeless link dialog beside the drawing and ends at once.
#include "core/controls/resource_handle.h"
#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "coverings/fullonly/wall_link_dialog.h"
#include "coverings/fullonly/wall_link_strings.h"
#include "edapi.h"

namespace trlv {

// Allows one link dialog at a time: while wallLinkDialog is set a further call only prints a
// message, otherwise the dialog is created modeless under this module's resources.
void cmd_DDWLINK() {
  if (wallLinkDialog != nullptr) {
    std::string message;
    loadResString(message, wall_links::kAlreadyActive);
    acutPrintf("%s", message.c_str());
    return;
  }
  acDocManager->pushResourceHandle(acrxGetModuleInstance());
  auto* dialog = new CDlgDDFMuro();
  wallLinkDialog = dialog;
  const BOOL created = dialog->Create(CDlgDDFMuro::kTemplate, nullptr);
  restoreResourceHandle();
  if (!created) {
    // Cleared so that the next DDWLINK tries again instead of reporting an active dialog.
    wallLinkDialog = nullptr;
    delete dialog;
  }
}

}  // namespace trlv
