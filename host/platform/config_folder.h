// The per-user configuration folder of the host (where the registry file lives) and the
// user's documents folder.
#pragma once

#include <string>

namespace trlvhost {

// [main thread] The configuration folder: the one set, else $XDG_CONFIG_HOME/tralvo, else
// ~/.config/tralvo. It is made when something is written there.
std::string configFolder();
// [main thread] Uses folder from now on (the shell's --config, tests); empty restores the
// default. The registry reads its file again from the new folder.
void setConfigFolder(std::string folder);
// [any] The user's documents folder: XDG_DOCUMENTS_DIR of the user-dirs file of the
// configuration home, else ~/Documents.
std::string documentsFolder();

}  // namespace trlvhost
