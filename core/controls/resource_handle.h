// The resource handle a modeless dialog is created under.
#pragma once

namespace trlv {

// [main thread] Pops the top of the document manager's resource-handle stack: called once the
// modeless dialog created with the module's resources pushed exists, and when its creation
// failed.
void restoreResourceHandle();

}  // namespace trlv
