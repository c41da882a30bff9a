// The resource handle a modeless dialog is created under.
#include "coverings/resource_handle.h"

#include "docapi.h"

namespace trlv {

void restoreResourceHandle() { acDocManager->popResourceHandle(); }

}  // namespace trlv
