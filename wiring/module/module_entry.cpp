// The module's entry: the host's application messages and the API version handshake. The
// edition and the host release of this module are fixed here.
#include "core/lifecycle/module_state.h"
#include "rxapi.h"
#include "walls/drawing/ddwall_dialog.h"
#include "wiring/module_lifecycle.h"

#if !TRLV_LIGHT_EDITION
#include "core/fullonly/full_command_table.h"
#include "coverings/fullonly/wall_link_dialog.h"
#endif

#ifndef TRLV_HOST_RELEASE
#error "TRLV_HOST_RELEASE must name the host release the module is built for"
#endif

namespace trlv {
namespace {

ModuleImage moduleImage() {
#if TRLV_LIGHT_EDITION
  return {{Edition::Light, TRLV_HOST_RELEASE}, {}};
#else
  return {{Edition::Full, TRLV_HOST_RELEASE}, fullOnlyCommandRows()};
#endif
}

}  // namespace
}  // namespace trlv

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  const AcRx::AppRetCode result = trlv::handleAppMessage(msg, appId, trlv::moduleImage());
  // The open dialogs are the module's code: they cannot outlive the module.
  if (msg == AcRx::kUnloadAppMsg && result == AcRx::kRetOK) trlv::closeDDWallDialog();
#if !TRLV_LIGHT_EDITION
  if (msg == AcRx::kUnloadAppMsg && result == AcRx::kRetOK) trlv::closeWallLinkDialog();
#endif
  return result;
}

extern "C" int acrxGetApiVersion() { return TRLV_HOST_RELEASE == 19 ? 0x130000 : 0x120000; }
