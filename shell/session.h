// One run of the shell: the host set up from the options, the module loaded, the drawing
// opened or made, the script run, the drawing saved, the module unloaded.
#pragma once

#include "options.h"

namespace trlvhost::shell {

// Runs the session the options describe and returns the process exit status: 0 when every
// step succeeded, 1 when one failed (later steps are skipped and nothing is saved), 2 when a
// folder option names no usable folder or the drawing could not be saved where --save says.
int runSession(const ShellOptions& options);

}  // namespace trlvhost::shell
