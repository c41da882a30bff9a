// The manifest of a folder.
#include "support_manifest.h"

#include <filesystem>
#include <functional>

#include "testing/host_fixture.h"

namespace trlvtest {

// Walks the folder with all its subfolders and describes each entry in one string under its
// relative path, so that comparing two maps shows what was added, removed or changed.
std::map<std::string, std::string> folderManifest(const std::string& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> manifest;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    const auto time = entry.last_write_time().time_since_epoch().count();
    if (entry.is_directory()) {
      // Creating or removing an entry normally moves its folder's time, so even a file made and
      // deleted again can show.
      manifest[name] = "folder " + std::to_string(time);
      continue;
    }
    const std::string bytes = trlvhost::test::readFile(entry.path().string());
    // std::hash promises equal results only within one run of a program, so compare manifests made
    // in the same run and do not store them.
    manifest[name] = std::to_string(bytes.size()) + " " + std::to_string(time) + " " +
                     std::to_string(std::hash<std::string>{}(bytes));
  }
  return manifest;
}

}  // namespace trlvtest
