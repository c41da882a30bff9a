// The drawing's file name as the render exports name their files after it, and the file
// dialog in which the user names an export.
#pragma once

#include <optional>
#include <string>

namespace trlv {

// [main thread] DWGNAME less a three-letter extension (cut when the name has more than four
// characters and its fourth from the end is "."), after DWGPREFIX when withFolder is set.
std::string drawingBaseName(bool withFolder);

// [main thread] The host's file dialog "Filename to extract" for a new file with the default
// name and extension; none when the user cancels.
std::optional<std::string> askExportFileName(const std::string& defaultName, const char* extension);

}  // namespace trlv
