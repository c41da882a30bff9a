// The support path.
#include "rx/support_path.h"

#include <algorithm>

namespace trlvhost {
namespace {

// Keeps the search path in one list, made on first use with the tree's folder and handed out by
// reference, so a caller of supportPath sees later changes.
std::vector<std::string>& folders() {
  static std::vector<std::string> path{TRLV_SUPPORT_DIR};
  return path;
}

}  // namespace

const std::vector<std::string>& supportPath() { return folders(); }

void addSupportFolder(std::string folder) {
  auto& path = folders();
  // Folders are compared as text: "a" and "a/" are two entries.
  if (std::find(path.begin(), path.end(), folder) != path.end()) return;
  path.push_back(std::move(folder));
}

void setSupportPath(std::vector<std::string> path) { folders() = std::move(path); }

void resetSupportPath() { folders().assign(1, TRLV_SUPPORT_DIR); }

}  // namespace trlvhost
