// The file an extraction writes to, asked with the host's file dialog.
#pragma once

#include <optional>
#include <string>

namespace trlv {

// [in a command] The new file the user names in the dialog "Filename to extract", offered
// the drawing's name without its extension, of type "csv"; nullopt when it was not answered.
std::optional<std::string> askExtractionOutputFile();

}  // namespace trlv
