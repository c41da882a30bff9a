// The folder of the user block library.
#include "utilities/catalogue/catalogue_folder.h"

#include "core/geometry/config_keys.h"
#include "core/geometry/program_folders.h"

namespace trlv {

bool catalogueFolder(std::string& folder) {
  if (readConfigString("PATHCATALOG", folder)) return true;
  std::string config;
  if (!configDir(config)) return false;
  folder = config + "CAT";
  return true;
}

}  // namespace trlv
