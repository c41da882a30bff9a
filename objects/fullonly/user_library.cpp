// The USERLIB folder's paths and the file names it takes.
#include "objects/fullonly/user_library.h"

#include <algorithm>
#include <cctype>

#include "core/geometry/program_folders.h"

namespace trlv {

// Joins the configuration folder, USERLIB and a file name into paths, and tests names by plain
// text search, separately from the joining.
bool userLibFolder(std::string& folder) {
  std::string config;
  if (!configDir(config)) return false;
  folder = config + kUserLibFolderName + "/";
  return true;
}

bool userLibPath(const std::string& name, const char* extension, std::string& path) {
  std::string folder;
  if (!userLibFolder(folder)) return false;
  path = folder + name + extension;
  return true;
}

// The dots count anywhere in the name, so "a..b" is true as well.
bool leavesFolder(const std::string& name) {
  return name.find_first_of("/\\:") != std::string::npos || name.find("..") != std::string::npos;
}

// Searches a lowercased copy anywhere, not just at its end: "Door.TXT" and "a.txt.bak" both give
// true.
bool holdsDefinitionExtension(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(kDefinitionExtension) != std::string::npos;
}

}  // namespace trlv
