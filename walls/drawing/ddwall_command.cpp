// DDWALL: opens the modeless 3D wall settings dialog on the wall sides of the pick-first set
// and ends at once.
#include "core/commands/command_handlers.h"
#include "core/controls/resource_handle.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/xdata_names.h"
#include "docapi.h"
#include "edapi.h"
#include "walls/drawing/ddwall_dialog.h"

namespace trlv {

void cmd_DDWALL() {
  if (ddWallDialog != nullptr) {
    std::string message;
    loadResString(message, ddwall::kAlreadyActive);
    acutPrintf("%s", message.c_str());
    return;
  }
  xdata::registerApplication(xdata::kWallSide);
  resbuf* grips = nullptr;
  resbuf* pickfirst = nullptr;
  if (acedSSGetFirst(&grips, &pickfirst) != RTNORM) return;
  ResbufPtr gripSet(grips), pickSet(pickfirst);
  acDocManager->pushResourceHandle(acrxGetModuleInstance());
  auto* dialog = new CDlgDDMuro();
  ddWallDialog = dialog;
  dialog->readWallLayers();
  dialog->holdWallSidesOf(pickfirst != nullptr && pickfirst->restype == RTPICKS ? pickfirst->resval.rlname : nullptr);
  const BOOL created = dialog->Create(CDlgDDMuro::kTemplate, nullptr);
  restoreResourceHandle();
  if (!created) {
    dialog->OnClose();  // frees the selection; without a window nothing deletes it
    delete dialog;
  }
}

}  // namespace trlv
