// Targets that read a support file: the scratch folder is the only support folder that holds
// anything (the installed one stands empty), so that the file the reader looks for is the
// input and nothing else, and a save goes back into it.
#pragma once

namespace trlvfuzz {

// [main thread] Once per process, before the first input.
void useScratchAsSupport();

}  // namespace trlvfuzz
