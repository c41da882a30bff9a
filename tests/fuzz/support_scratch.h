// Targets that read a support file: the scratch folder stands in for the installed support
// folder, so that the file the reader looks for is the input and nothing else.
#pragma once

namespace trlvfuzz {

// [main thread] Once per process, before the first input.
void useScratchAsSupport();

}  // namespace trlvfuzz
