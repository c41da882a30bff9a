// The module's entry: the host's application messages and the API version handshake.
#include "rxapi.h"

#ifndef TRLV_HOST_RELEASE
#error "TRLV_HOST_RELEASE must name the host release the module is built for"
#endif

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    // Both answers are dropped on purpose: they fail only for an app id the host does not
    // know, and the module loads all the same (it then merely stays until the host quits).
    (void)linker->unlockApplication(appId);
    (void)linker->registerAppMDIAware(appId);
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return TRLV_HOST_RELEASE == 19 ? 0x130000 : 0x120000; }
