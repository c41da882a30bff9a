// The failure of a command, on the command line and with the host.
#include "core/commands/command_failure.h"

#include "edapi.h"

namespace trlv {

void reportCommandFailure(const std::string& message) {
  acutPrintf("%s", message.c_str());
  acedFailStep(message.c_str());
}

}  // namespace trlv
