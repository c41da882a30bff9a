// A command that ends without doing its work because of what it was given or of a file says
// why on the command line and marks its step failed with the host, so that a script run by
// the shell ends with a failure.
#pragma once

#include <string>

namespace trlv {

// [in a command] Prints message (as written: it brings its own "\n") and marks the step failed.
void reportCommandFailure(const std::string& message);

}  // namespace trlv
