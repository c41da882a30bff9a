// The commands of both editions whose features are not built yet: each says so when it
// runs. A subsystem that builds a command takes its line out of here.
#include "core/commands/command_handlers.h"
#include "core/commands/not_available.h"

namespace trlv {

}  // namespace trlv
