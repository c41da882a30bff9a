// The message of a feature that is not built yet.
#include "core/commands/not_available.h"

#include "edapi.h"

namespace trlv {

void reportNotAvailable(const char* what) { acutPrintf("\n%s is not available yet.", what); }

}  // namespace trlv
