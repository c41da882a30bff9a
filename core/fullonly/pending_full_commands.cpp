// The commands of the full edition only whose features are not built yet: each says so when
// it runs. A subsystem that builds a command takes its line out of here.
#include "core/commands/not_available.h"
#include "core/fullonly/full_command_handlers.h"

namespace trlv {

}  // namespace trlv
