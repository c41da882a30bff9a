// What the shell says on standard error: "tralvo: MESSAGE" on a line of its own, after the
// transcript's last line has been ended, so that the two never run together on a terminal.
#pragma once

#include <string>

namespace trlvhost::shell {

// Reports the message and returns false, for the steps that fail with it.
bool shellError(const std::string& message);

}  // namespace trlvhost::shell
