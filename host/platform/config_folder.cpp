// The configuration and documents folders.
#include "platform/config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/registry_store.h"

namespace trlvhost {

namespace {

std::string& chosenFolder() {
  static std::string folder;
  return folder;
}

// HOME, else the home folder of the password database.
std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// Relative values of XDG_CONFIG_HOME are ignored, as the base directory convention asks.
std::string configHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && *xdg == '/') return xdg;
  return homeFolder() + "/.config";
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs file: "$HOME/Documents" style, quoted.
std::string documentsFromUserDirs(const std::string& file) {
  std::ifstream in(file);
  constexpr std::string_view key = "XDG_DOCUMENTS_DIR=";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(key)) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    if (value.starts_with("$HOME")) value = homeFolder() + value.substr(5);
    return value;
  }
  return {};
}

}  // namespace

std::string configFolder() {
  if (!chosenFolder().empty()) return chosenFolder();
  return configHome() + "/tralvo";
}

void setConfigFolder(std::string folder) {
  chosenFolder() = std::move(folder);
  registryStore().reload();
}

std::string documentsFolder() {
  std::string fromFile = documentsFromUserDirs(configHome() + "/user-dirs.dirs");
  return fromFile.empty() ? homeFolder() + "/Documents" : fromFile;
}

}  // namespace trlvhost
