// The folder of the user block library.
#pragma once

#include <string>

namespace trlv {

// [main thread] The value of PATHCATALOG in trlvDconfig.cfg, else the configuration folder
// followed by "CAT"; false when neither can be worked out.
bool catalogueFolder(std::string& folder);

}  // namespace trlv
