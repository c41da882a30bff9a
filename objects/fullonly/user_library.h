// The folder USERLIB of the configuration folder, where the user-defined openings are kept:
// each definition NAME.txt with its preview bitmap NAME.bmp.
#pragma once

#include <string>

namespace trlv {

inline constexpr const char* kUserLibFolderName = "USERLIB";
inline constexpr const char* kDefinitionExtension = ".txt";
inline constexpr const char* kBitmapExtension = ".bmp";
// The preview every new definition starts with.
inline constexpr const char* kDefaultBitmapName = "DEFAULTUSERLIB";

// [working drawing] The folder with its closing separator; false without a configuration
// folder.
bool userLibFolder(std::string& folder);
// [working drawing] The path of the file of the name and extension in the folder; false
// without a configuration folder.
bool userLibPath(const std::string& name, const char* extension, std::string& path);
// A file name that would leave the folder: a separator, a drive or "..".
bool leavesFolder(const std::string& name);
// The name holds ".txt" in any letter case.
bool holdsDefinitionExtension(const std::string& name);

}  // namespace trlv
