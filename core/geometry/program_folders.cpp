// The program data and configuration folders, found through their marker files.
#include "core/geometry/program_folders.h"

#include <filesystem>
#include <optional>

#include "core/geometry/support_files.h"
#include "core/support_save.h"

namespace trlv {
namespace {

bool folderOf(const char* marker, std::string& folder) {
  std::optional<std::string> path = findSupportFile(marker);
  if (!path) return false;
  std::filesystem::path parent = std::filesystem::path(*path).parent_path();
  folder = (parent / "").string();
  return true;
}

}  // namespace

bool programDataDir(std::string& folder) { return folderOf(kProgramDataMarker, folder); }

bool configDir(std::string& folder) {
  std::string found;
  if (!folderOf(kConfigMarker, found)) return false;
  // The shipped configuration is read, but a user's files go to the user support folder.
  folder = supportSavePath(found);
  return true;
}

}  // namespace trlv
