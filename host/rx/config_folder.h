// The per-user configuration folder, where the host keeps the user's registry values and
// settings. Nothing here creates it: the writers do when they first write.
#pragma once

#include <string>

namespace trlvhost {

// [main thread] The folder set with setConfigFolder, else the default one.
std::string configFolder();
// $XDG_CONFIG_HOME/tralvo when that variable holds an absolute path, else
// $HOME/.config/tralvo (the home folder of the password database when HOME is unset);
// empty when the user has no home folder.
std::string defaultConfigFolder();
// [main thread] Sets the folder (the shell's --config); an empty folder means the default.
void setConfigFolder(std::string folder);

}  // namespace trlvhost
