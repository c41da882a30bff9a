#include "support_scratch.h"

#include "fuzz_input.h"
#include "platform/config_folder.h"
#include "platform/support_path.h"

namespace trlvfuzz {

void useScratchAsSupport() {
  trlvhost::clearAddedSupportFolders();
  // A folder of the user's, so that what a target saves goes back into it and is read again;
  // the installed folder and the configuration folder, empty, lie inside it.
  trlvhost::addSupportFolder(scratchFolder());
  trlvhost::setInstalledSupportFolder(scratchFolder() + "/installed");
  trlvhost::setConfigFolder(scratchFolder() + "/config");
}

}  // namespace trlvfuzz
