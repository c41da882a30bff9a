// Listing the room label definitions.
#include "options/sheet/room_label_definitions.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

#include "core/geometry/program_folders.h"
#include "core/support_save.h"

namespace trlv {
namespace {

namespace fs = std::filesystem;

// Collects definition names from the "tab" subfolder of each folder that supportReadFolders gives
// for the configuration folder. Names gather in one list, where duplicates are dropped regardless
// of letter case, and are sorted once at the end.
constexpr const char* kDefinitionFolder = "tab";
constexpr const char* kDefinitionExtension = ".ua";

bool lessIgnoringCase(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) < 0;
}

void addDefinitionsIn(const fs::path& folder, std::vector<std::string>& names) {
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::string file = entry.path().filename().string();
    if (strcasecmp(entry.path().extension().string().c_str(), kDefinitionExtension) != 0) continue;
    // Cuts at the first dot although the extension starts at the last: "a.b.ua" is listed as "a".
    const std::string name = file.substr(0, file.find('.'));
    // The spelling found first is kept, so folder order decides between "Room" and "room".
    const bool known = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
      return strcasecmp(n.c_str(), name.c_str()) == 0;
    });
    if (!known) names.push_back(name);
  }
}

}  // namespace

std::vector<std::string> roomLabelDefinitions() {
  std::vector<std::string> names;
  std::string config;
  if (!configDir(config)) return names;
  for (const std::string& folder : supportReadFolders(config))
    addDefinitionsIn(fs::path(folder) / kDefinitionFolder, names);
  std::sort(names.begin(), names.end(), lessIgnoringCase);
  return names;
}

}  // namespace trlv
