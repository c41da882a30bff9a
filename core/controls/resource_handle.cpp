// The resource handle a modeless dialog is created under.
#include "core/controls/resource_handle.h"

#include "docapi.h"

namespace trlv {

void restoreResourceHandle() { acDocManager->popResourceHandle(); }

}  // namespace trlv
