// The per-user configuration folder.
#include "rx/config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace trlvhost {
namespace {

// Works out the per-user folder on each call: a folder set by setConfigFolder wins, then
// XDG_CONFIG_HOME, then the home folder.
constexpr const char* kFolderName = "tralvo";

std::string& chosenFolder() {
  static std::string folder;
  return folder;
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, so the password database is asked next.
  if (home != nullptr && *home != '\0') return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

}  // namespace

std::string defaultConfigFolder() {
  // Relative values are ignored, as the base directory convention asks.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && *xdg == '/') return std::string(xdg) + "/" + kFolderName;
  const std::string home = homeFolder();
  if (home.empty()) return {};
  return home + "/.config/" + kFolderName;
}

std::string configFolder() {
  // An empty chosen folder means none was set, which is how setConfigFolder("") returns to the
  // default.
  return chosenFolder().empty() ? defaultConfigFolder() : chosenFolder();
}

void setConfigFolder(std::string folder) { chosenFolder() = std::move(folder); }

}  // namespace trlvhost
