#include "support_scratch.h"

#include "fuzz_input.h"
#include "platform/support_path.h"

namespace trlvfuzz {

void useScratchAsSupport() {
  trlvhost::clearAddedSupportFolders();
  trlvhost::setInstalledSupportFolder(scratchFolder());
}

}  // namespace trlvfuzz
