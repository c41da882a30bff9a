// The two folders where the program finds its files: the program data folder (where the
// display list VXD.LST lies) and the configuration folder (where trlvDconfig.cfg lies), both
// found on the host's support path. When trlvDconfig.cfg is the shipped one, the configuration
// folder is the user support folder: the user's wall types, catalogue and definitions are kept
// there, and its files not yet copied are read from the shipped folder (supportReadFolders).
#pragma once

#include <string>

namespace trlv {

inline constexpr const char* kProgramDataMarker = "VXD.LST";
inline constexpr const char* kConfigMarker = "trlvDconfig.cfg";

// [main thread] The folder of the marker file, with its closing separator (for the
// configuration folder, where its files are saved); false (folder unchanged) when the file is
// not on the support path.
bool programDataDir(std::string& folder);
bool configDir(std::string& folder);

}  // namespace trlv
